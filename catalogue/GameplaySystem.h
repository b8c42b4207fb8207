#pragma once
// Opens, closes and advances crosswords: takes the current crossword of the
// chosen difficulty from the catalogue, hands it to the field and announces
// it; after a solved or skipped puzzle it moves the player's number on. It is
// the only code that advances the puzzle number.

#include <string_view>

#include "catalogue/CrosswordsManager.h"
#include "field/CrosswordField.h"
#include "model/CurrentCrosswordData.h"
#include "persistence/GameState.h"

namespace Crosswords {

class GameplaySystem {
public:
    static constexpr std::string_view TypeFullName = "Crosswords.GameplaySystem";

    template <class Members>
    static void DescribeInjections(Members& m) {
        m.Field(&GameplaySystem::_crosswordData);
        m.Field(&GameplaySystem::_crosswordField);
        m.Field(&GameplaySystem::_crosswordsManager);
        m.Field(&GameplaySystem::_gameState);
    }

    // True while the holder holds a crossword.
    bool IsRunning() const;

    // In this order: the catalogue builds the current crossword (its current
    // one from now on), the holder receives it, the field lays it out, and
    // CrosswordStarted is published with it. When the catalogue has none (all
    // solved, or a stored number that names no puzzle) nothing is opened. A
    // crossword still open is closed first.
    void InitializeCrossword();
    // The field drops its views, the holder is emptied, CrosswordClosed is published.
    void CloseCrossword();
    // Closes the crossword, advances the chosen difficulty's number (stored),
    // and opens the next crossword. True when nothing was opened: every puzzle
    // of the difficulty is solved (or the next number names no puzzle), and the
    // caller returns to the difficulty selection.
    bool GoToNextCrossword();

private:
    bool IsWired() const;

    CrosswordData* _crosswordData = nullptr;
    Assets::Scripts::CrosswordField* _crosswordField = nullptr;
    Assets::Scripts::Managers::CrosswordsManager* _crosswordsManager = nullptr;
    Assets::Scripts::GameState* _gameState = nullptr;
};

}  // namespace Crosswords
