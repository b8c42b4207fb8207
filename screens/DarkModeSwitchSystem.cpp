/*
 * Combines the device setting with the player's choice into one flag and pushes it through the
 * screen. Initialize subscribes Refresh to changes of either input and runs it once. Refresh then
 * works in a fixed order: flag, marked groups, grid style, and last the open crossword.
 */
#include "screens/DarkModeSwitchSystem.h"

#include "catalogue/GameplaySystem.h"
#include "field/CrosswordSelection.h"
#include "model/Crossword.h"
#include "model/CurrentCrosswordData.h"
#include "model/LetterCell.h"
#include "model/Question.h"
#include "frame/MetagameEvents.h"
#include "look/DarkModeData.h"
#include "look/GridStyleSystem.h"
#include "persistence/GameState.h"
#include "platform/core/Log.h"

namespace Crosswords {

void DarkModeSwitchSystem::Initialize() {
    if (Data == nullptr || GameState == nullptr) {
        Engine::Log::Warning("DarkModeSwitchSystem. DarkModeData or GameState is not injected.");
        return;
    }
    // Comes before the first Refresh, which walks the collected groups.
    Data->CollectGroups();
    std::weak_ptr<const bool> alive = _alive;
    auto refresh = [this, alive] {
        if (!alive.expired()) Refresh();
    };
    MetagameEvents::DeviceDarkModeChanged.Subscribe(refresh);
    MetagameEvents::IsDisableDarkModeChanged.Subscribe(refresh);
    Refresh();
}

void DarkModeSwitchSystem::Refresh() {
    if (Data == nullptr || GameState == nullptr) return;
    // A dark device with IsDisableDarkMode set gives false, and so does a light device whatever
    // the player chose.
    const bool dark = !GameState->IsDisableDarkMode && Data->IsDeviceDarkModeOn;
    Data->IsUIDarkModeOn = dark;
    for (DarkModeGroup* group : Data->Groups)
        if (group != nullptr) group->Apply(dark);
    for (DarkModeSwitchGroup* group : Data->SwitchGroups)
        if (group != nullptr) group->Apply(dark);
    // Has to precede the rebuild, so that the new cells are made in the new style.
    if (GridStyleSystem != nullptr) GridStyleSystem->RefreshCurrentStyle();
    if (GameplaySystem != nullptr && GameplaySystem->IsRunning()) RebuildCrossword();
}

void DarkModeSwitchSystem::RebuildCrossword() {
    // Where the cursor stands: the cell's place and the word's question, to find again on the new views.
    int x = 0, y = 0;
    // Stays -1 when no cell is selected or no question has the selected word; nothing is
    // reselected then.
    std::ptrdiff_t question = -1;
    const auto* crossword = CrosswordData != nullptr ? CrosswordData->Crossword() : nullptr;
    if (crossword != nullptr && Selection != nullptr && Selection->SelectedCell != nullptr) {
        x = Selection->SelectedCell->X;
        y = Selection->SelectedCell->Y;
        for (std::size_t i = 0; i < crossword->Questions.size(); ++i)
            if (crossword->Questions[i]->Word == Selection->SelectedWord) question = static_cast<std::ptrdiff_t>(i);
    }
    // Everything needed from the old crossword is in plain numbers by now, so no pointer into it
    // is used after closing.
    GameplaySystem->CloseCrossword();
    GameplaySystem->InitializeCrossword();
    // Fetched again, since the earlier pointer belongs to the closed crossword.
    crossword = CrosswordData != nullptr ? CrosswordData->Crossword() : nullptr;
    if (crossword == nullptr || Selection == nullptr || question < 0 ||
        static_cast<std::size_t>(question) >= crossword->Questions.size())
        return;
    // Finds the cell with the saved coordinates; without a match the selection is left as the
    // reopening set it.
    for (auto* cell : crossword->GetLetterCells())
        if (cell->X == x && cell->Y == y) {
            Selection->SelectLetterCellAndWord(cell, crossword->Questions[static_cast<std::size_t>(question)]->Word);
            return;
        }
}

}  // namespace Crosswords
