#pragma once
// Measures a crossword (the share of letter cells filled, the share holding
// their correct letter), notices when the crossword being played becomes
// solved and announces it with CrosswordSolved. In LumethCrosswords it then
// shows a short popup (one for a solved puzzle, another for the last puzzle of
// the difficulty) and moves on to the next puzzle by itself 3 seconds later.
//
// One solved crossword is announced once, and advances the puzzle number
// once: further state changes that leave it solved (a letter typed into a
// solved cell) neither publish CrosswordSolved again nor start another
// advance. The pending advance is dropped when the crossword is closed before
// it runs (the player left the gameplay screen): the puzzle then opens again,
// complete, and is announced at its next change.

#include <cstdint>
#include <memory>
#include <string_view>

#include "catalogue/IGameplayNavigator.h"
#include "frame/ManagerBase.h"
#include "model/Crossword.h"
#include "platform/core/Cloneable.h"
#include "tweens/Ease.h"

namespace Assets::Scripts::Managers {

class CrosswordsManager;

class CrosswordProgressManager final : public Engine::Cloneable<CrosswordProgressManager, ManagerBase> {
public:
    static constexpr std::string_view TypeFullName = "Assets.Scripts.Managers.CrosswordProgressManager";

    // The delay from the solving change to the next puzzle, and the popups' fade-outs.
    static constexpr float NextCrosswordDelay = 3.0f;
    static constexpr float CrosswordSolvedFadeOutDuration = 2.0f;
    static constexpr float AllCrosswordsSolvedFadeOutDuration = 3.0f;
    // The timer key of the pending advance.
    static constexpr std::string_view GoToNextCrosswordKey = "GoToNextCrossword";

    template <class Members>
    static void DescribeInjections(Members& m) {
        m.Field(&CrosswordProgressManager::_gameplayView);
    }

    CrosswordProgressManager() = default;
    CrosswordProgressManager(const CrosswordProgressManager& other);

    // Editor values.
    Managers::CrosswordsManager* CrosswordsManager = nullptr;
    Engine::GameObject* CrosswordSolved = nullptr;       // popup: the puzzle is solved
    Engine::GameObject* AllCrosswordsSolved = nullptr;   // popup: the difficulty's last puzzle is solved
    ::Tweens::Ease FadeOutEase = ::Tweens::Ease::Linear;

    // The solved percentage of the crossword announced last (0 before any).
    std::int32_t GetSolvedPercentage() const;
    // The game's measure of progress: the solved percentage in LumethCrosswords,
    // the filled percentage in ZorvikCrosswords. Throws std::invalid_argument
    // "Not supported target game: <name>" for another game.
    std::int32_t GetProgressPercentage(const CrosswordModel::Crossword& crossword) const;
    // The same for the crossword announced last (0 before any).
    std::int32_t GetProgressPercentage() const;
    // The whole-number percentage of letter cells holding their correct letter.
    static std::int32_t GetSolvedPercentage(const CrosswordModel::Crossword& crossword);

    // Ends the popup's running tweens, activates it and fades it out over the
    // given seconds with FadeOutEase; the fade deactivates it at the end.
    void RunFadeOutAnimation(Engine::GameObject* popup, float fadeOutDuration);
    // Deactivates both popups.
    void HideAll();

    // Whether the advance to the next puzzle is pending.
    bool IsNextCrosswordPending() const { return IsInvoking(GoToNextCrosswordKey); }

    void RemapReferences(const Engine::ObjectRemap& remap) override;

protected:
    void Awake() override;

private:
    template <class Condition>
    static std::int32_t GetLetterCellPercentage(const CrosswordModel::Crossword& crossword, Condition condition);
    static std::int32_t GetFilledPercentage(const CrosswordModel::Crossword& crossword);

    void OnCrosswordStarted(CrosswordModel::Crossword* crossword);
    void OnCrosswordStateChanged();
    void OnCrosswordClosed();
    void GoToNextCrossword();

    IGameplayNavigator* _gameplayView = nullptr;
    CrosswordModel::Crossword* _crossword = nullptr;  // not owned; the crossword announced last
    bool _isSolvedAnnounced = false;
    // Expires with this component, so that event callbacks never reach it afterwards.
    std::shared_ptr<const bool> _alive;
};

}  // namespace Assets::Scripts::Managers
