/*
 * Follows the open crossword through three events and turns its first fully correct state into a
 * single announcement. A start event stores the crossword and re-arms the announcement, each state
 * change measures it again, and a close event cancels the timed advance. Popups and the advance
 * run only where the game's profile has solved popups; the announcement itself is published either
 * way. The percentage getters work on the same stored crossword.
 */
#include "catalogue/CrosswordProgressManager.h"

#include <stdexcept>
#include <vector>

#include "catalogue/CrosswordsManager.h"
#include "frame/ComponentSubscribeExtensions.h"
#include "frame/MetagameEvents.h"
#include "frame/Static.h"
#include "frame/TargetGame.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Log.h"
#include "tweens/FadeOutTween.h"
#include "tweens/TweenBase.h"

namespace Assets::Scripts::Managers {

using CrosswordModel::Crossword;
using CrosswordModel::LetterCell;
using ::Crosswords::ComponentSubscribeExtensions;
using ::Crosswords::MetagameEvents;

// The current crossword, the announced flag and the life token are left out: a copy starts with no
// crossword and gets its own token in Awake.
CrosswordProgressManager::CrosswordProgressManager(const CrosswordProgressManager& other)
    : Engine::Cloneable<CrosswordProgressManager, ManagerBase>(other),
      CrosswordsManager(other.CrosswordsManager),
      CrosswordSolved(other.CrosswordSolved),
      AllCrosswordsSolved(other.AllCrosswordsSolved),
      FadeOutEase(other.FadeOutEase),
      _gameplayView(other._gameplayView) {}

// Integer division rounds down, so 100 means that every cell meets the condition: 199 of 200 cells
// give 19900 / 200 = 99. The solved check relies on this. A crossword without letter cells gives 0
// and so never counts as solved.
template <class Condition>
std::int32_t CrosswordProgressManager::GetLetterCellPercentage(const Crossword& crossword, Condition condition) {
    const std::vector<LetterCell*> cells = crossword.GetLetterCells();
    if (cells.empty()) return 0;
    std::int32_t count = 0;
    for (const LetterCell* cell : cells)
        if (condition(*cell)) ++count;
    return count * 100 / static_cast<std::int32_t>(cells.size());
}

std::int32_t CrosswordProgressManager::GetFilledPercentage(const Crossword& crossword) {
    return GetLetterCellPercentage(crossword, [](const LetterCell& cell) { return !cell.IsEmpty(); });
}

std::int32_t CrosswordProgressManager::GetSolvedPercentage(const Crossword& crossword) {
    return GetLetterCellPercentage(crossword,
                                   [](const LetterCell& cell) { return cell.CurrentLetter == cell.CorrectLetter; });
}

std::int32_t CrosswordProgressManager::GetSolvedPercentage() const {
    return _crossword ? GetSolvedPercentage(*_crossword) : 0;
}

std::int32_t CrosswordProgressManager::GetProgressPercentage(const Crossword& crossword) const {
    switch (Static::Profile().Progress) {
        case Build::ProgressMeasure::SolvedCells: return GetSolvedPercentage(crossword);
        case Build::ProgressMeasure::FilledCells: return GetFilledPercentage(crossword);
    }
    throw std::invalid_argument("Not supported progress measure of " + Engine::EnumToString(Static::Game()));
}

std::int32_t CrosswordProgressManager::GetProgressPercentage() const {
    return _crossword ? GetProgressPercentage(*_crossword) : 0;
}

void CrosswordProgressManager::RunFadeOutAnimation(Engine::GameObject* popup, float fadeOutDuration) {
    if (popup == nullptr) {
        Engine::Log::Warning("CrosswordProgressManager. The popup to fade out is not set.");
        return;
    }
    ::Tweens::TweenBase::FinishAll(popup);
    // Must follow FinishAll: a fade deactivates its popup at its end, which could undo an earlier
    // activation.
    popup->SetActive(true);
    ::Tweens::FadeOutTween::Run(popup, fadeOutDuration)->SetEase(FadeOutEase);
}

void CrosswordProgressManager::HideAll() {
    if (CrosswordSolved != nullptr) CrosswordSolved->SetActive(false);
    if (AllCrosswordsSolved != nullptr) AllCrosswordsSolved->SetActive(false);
}

// Covers the object references taken over by the copy constructor; a new one has to be added in
// both places. The navigator is left out, as it comes from injection.
void CrosswordProgressManager::RemapReferences(const Engine::ObjectRemap& remap) {
    remap(CrosswordsManager);
    remap(CrosswordSolved);
    remap(AllCrosswordsSolved);
}

void CrosswordProgressManager::Awake() {
    // Only the token's lifetime matters, not its value. The callbacks hold it weakly and test it
    // before using the raw this pointer.
    _alive = std::make_shared<const bool>(true);
    const std::weak_ptr<const bool> alive = _alive;
    ComponentSubscribeExtensions::Subscribe(*this, MetagameEvents::CrosswordStarted,
                                            [this, alive](Crossword* const& crossword) {
                                                if (!alive.expired()) OnCrosswordStarted(crossword);
                                            });
    ComponentSubscribeExtensions::Subscribe(*this, MetagameEvents::CrosswordStateChanged, [this, alive] {
        if (!alive.expired()) OnCrosswordStateChanged();
    });
    ComponentSubscribeExtensions::Subscribe(*this, MetagameEvents::CrosswordClosed, [this, alive] {
        if (!alive.expired()) OnCrosswordClosed();
    });
}

void CrosswordProgressManager::OnCrosswordStarted(Crossword* crossword) {
    _crossword = crossword;
    // Re-arms the announcement even for a crossword that opens already solved.
    _isSolvedAnnounced = false;
    if (Static::Profile().HasSolvedPopups) HideAll();
}

void CrosswordProgressManager::OnCrosswordStateChanged() {
    if (_crossword == nullptr) return;
    // Uses the solved share whatever the profile's progress measure is, so a grid filled with
    // wrong letters announces nothing.
    if (GetSolvedPercentage(*_crossword) != 100) return;
    if (_isSolvedAnnounced) return;
    // Set before publishing, so a subscriber that causes another state change cannot trigger a
    // second announcement.
    _isSolvedAnnounced = true;

    MetagameEvents::CrosswordSolved.Publish();
    if (!Static::Profile().HasSolvedPopups) return;

    // Without a manager the ordinary solved popup is shown, and the advance is still scheduled.
    const bool isLast = CrosswordsManager != nullptr && CrosswordsManager->IsLastCrosswordOfDifficulty();
    if (CrosswordsManager == nullptr) Engine::Log::Warning("CrosswordProgressManager. CrosswordsManager is not set.");
    if (isLast)
        RunFadeOutAnimation(AllCrosswordsSolved, AllCrosswordsSolvedFadeOutDuration);
    else
        RunFadeOutAnimation(CrosswordSolved, CrosswordSolvedFadeOutDuration);
    if (!IsNextCrosswordPending()) Invoke(GoToNextCrosswordKey, [this] { GoToNextCrossword(); }, NextCrosswordDelay);
}

// The stored crossword and the announced flag stay as they are until the next start event, so the
// percentages still answer for the closed crossword.
void CrosswordProgressManager::OnCrosswordClosed() {
    // The advance belongs to the crossword being closed; the player has left it.
    if (IsNextCrosswordPending()) CancelInvoke(GoToNextCrosswordKey);
}

void CrosswordProgressManager::GoToNextCrossword() {
    if (_gameplayView == nullptr) {
        Engine::Log::Warning("CrosswordProgressManager. GameplayView is not injected; the next crossword is not opened.");
        return;
    }
    _gameplayView->GoToNextCrossword();
}

}  // namespace Assets::Scripts::Managers
