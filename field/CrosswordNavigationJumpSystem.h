#pragma once
// The keyboard's two jump keys: moves the cursor to the next (or previous)
// empty letter cell, in reading order with wrap-around, of another word that
// runs in the same direction as the selected one.

#include <memory>
#include <string_view>
#include <utility>

namespace Assets::Scripts {
class CrosswordSelection;
}  // namespace Assets::Scripts

namespace Assets::Scripts::CrosswordModel {
class Crossword;
class LetterCell;
class Word;
}  // namespace Assets::Scripts::CrosswordModel

namespace Crosswords {

class CrosswordData;

class CrosswordNavigationJumpSystem {
public:
    static constexpr std::string_view TypeFullName = "Crosswords.CrosswordNavigationJumpSystem";

    template <class Members>
    static void DescribeInjections(Members& m) {
        m.Field(&CrosswordNavigationJumpSystem::Selection);
        m.Field(&CrosswordNavigationJumpSystem::Data);
    }

    // Injected.
    Assets::Scripts::CrosswordSelection* Selection = nullptr;
    Crosswords::CrosswordData* Data = nullptr;

    // Listens to the two jump requests from now on (once, at start-up).
    void Initialize();

    void JumpNext();
    void JumpPrevious();

private:
    using Selected = std::pair<Assets::Scripts::CrosswordModel::LetterCell*, Assets::Scripts::CrosswordModel::Word*>;

    void JumpInDirection(bool isForward);
    // Both null when nothing qualifies.
    static Selected GetNextSelection(const Assets::Scripts::CrosswordModel::Crossword& crossword,
                                     const Assets::Scripts::CrosswordModel::LetterCell* selectedLetterCell,
                                     const Assets::Scripts::CrosswordModel::Word* selectedWord, bool isForward);

    // Expires with this system, so the channels never call into it afterwards.
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

}  // namespace Crosswords
