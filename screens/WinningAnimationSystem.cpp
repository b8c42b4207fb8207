/*
 * A solve starts two independent tasks on Data: one shows the solved state and colours the words
 * one after another in random order, the other waits and then moves the solved view on. Both check
 * that the view's content is still active before they act after a wait. CrosswordStarted keeps
 * Data->Crossword current, and without a crossword there a solve plays nothing.
 */
#include "screens/WinningAnimationSystem.h"

#include "field/LetterCellElement.h"
#include "frame/MetagameEvents.h"
#include "frame/RandomUtil.h"
#include "model/Crossword.h"
#include "model/LetterCell.h"
#include "model/Question.h"
#include "model/Word.h"
#include "platform/core/Log.h"
#include "platform/core/TaskAwaiters.h"
#include "platform/ui/Image.h"
#include "screens/CrosswordSolvedView.h"
#include "screens/WinningAnimationData.h"

namespace Assets::Scripts::Views {

namespace {

// The words are taken by value, so the task owns its list across the waits; a reference would
// dangle once StartAnimation returns.
Engine::Task Highlight(WinningAnimationSystem* system, CrosswordSolvedView* view, WinningAnimationData* data,
                       std::vector<CrosswordModel::Word*> words) {
    // Must come before the loop, which ends at its first word if the content is not active.
    view->ShowSolvedState();
    for (CrosswordModel::Word* word : words) {
        // Checked before each word, since the view can be closed during a wait. The words still to
        // come then keep their colour.
        if (view->Content == nullptr || !view->Content->ActiveSelf()) co_return;
        system->HighlightWord(*word);
        co_await Engine::WaitForSeconds(data->DelayBetweenHighlight);
    }
}

Engine::Task NextState(CrosswordSolvedView* view, float delay) {
    co_await Engine::WaitForSeconds(delay);
    // A view closed during the delay is left alone.
    if (view->Content != nullptr && view->Content->ActiveSelf()) view->ShowNextState();
}

}  // namespace

void WinningAnimationSystem::Initialize() {
    if (Data == nullptr || CrosswordSolvedView == nullptr) {
        Engine::Log::Warning("WinningAnimationSystem. The data or the solved view is not injected.");
        return;
    }
    // Starts hidden, whatever state the scene holds.
    if (CrosswordSolvedView->Content != nullptr) CrosswordSolvedView->Content->SetActive(false);
    // The subscriptions stay for the run; they fall silent once this system is gone.
    std::weak_ptr<const bool> alive = _alive;
    ::Crosswords::MetagameEvents::CrosswordSolved.Subscribe([this, alive] {
        if (!alive.expired()) StartAnimation();
    });
    ::Crosswords::MetagameEvents::CrosswordStarted.Subscribe([this, alive](CrosswordModel::Crossword* const& crossword) {
        if (!alive.expired() && Data != nullptr) Data->Crossword = crossword;
    });
}

void WinningAnimationSystem::StartAnimation() {
    if (Data == nullptr || CrosswordSolvedView == nullptr || Data->Crossword == nullptr) return;
    Data->StartTask(Highlight(this, CrosswordSolvedView, Data, GetRandomWords(*Data->Crossword)));
    // Does not wait for the highlighting: with the default values, 10 words take 1.5 seconds and
    // the next state comes 2.5 seconds after the solve.
    Data->StartTask(NextState(CrosswordSolvedView, Data->DelayBeforeNextState));
}

// Questions without a word are skipped. The pointers still belong to the crossword; an empty
// result leaves just the solved state to show.
std::vector<CrosswordModel::Word*> WinningAnimationSystem::GetRandomWords(const CrosswordModel::Crossword& crossword) {
    std::vector<CrosswordModel::Word*> words;
    for (const auto& question : crossword.Questions)
        if (question->Word != nullptr) words.push_back(question->Word);
    Utils::RandomUtil::ShuffleArray(words);
    return words;
}

// The cast gives null for a cell without an element as well as for another element type, so both
// are passed over. A cell where two words cross is simply set to the same colour twice.
void WinningAnimationSystem::HighlightWord(const CrosswordModel::Word& word) const {
    for (CrosswordModel::LetterCell* cell : word.Cells)
        if (auto* view = dynamic_cast<LetterCellElement*>(cell->CellElement); view && view->BackgroundImage)
            view->BackgroundImage->SetColor(Data->HighlightColor);
}

}  // namespace Assets::Scripts::Views
