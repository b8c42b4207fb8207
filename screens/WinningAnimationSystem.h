#pragma once
// The winning animation: on a solved crossword the solved view shows its
// solved state while the crossword's words light up one after another in
// random order; after a while the view moves on to its next state.

#include <memory>
#include <string_view>
#include <vector>

namespace Assets::Scripts::CrosswordModel {
class Crossword;
class Word;
}  // namespace Assets::Scripts::CrosswordModel

namespace Assets::Scripts::Views {

class CrosswordSolvedView;
class WinningAnimationData;

class WinningAnimationSystem {
public:
    static constexpr std::string_view TypeFullName = "Assets.Scripts.Views.WinningAnimationSystem";

    template <class Members>
    static void DescribeInjections(Members& m) {
        m.Property(&WinningAnimationSystem::Data);
        m.Property(&WinningAnimationSystem::CrosswordSolvedView);
    }

    WinningAnimationData* Data = nullptr;
    Views::CrosswordSolvedView* CrosswordSolvedView = nullptr;

    // Hides the solved view and follows CrosswordSolved and CrosswordStarted.
    void Initialize();
    // The highlighting and the wait for the next state, side by side.
    void StartAnimation();
    // One word per question, in a random order.
    static std::vector<CrosswordModel::Word*> GetRandomWords(const CrosswordModel::Crossword& crossword);
    void HighlightWord(const CrosswordModel::Word& word) const;

private:
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

}  // namespace Assets::Scripts::Views
