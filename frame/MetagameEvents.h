#pragma once
// The game-wide event channels through which systems, views and scene
// components talk. Each channel exists once for the whole run.

#include <cstdint>
#include <string>

#include "frame/GameEvent.h"
#include "model/Difficulty.h"
#include "model/LanguageEnum.h"

namespace Assets::Scripts::CrosswordModel {
class Crossword;
class LetterCell;
class QuestionCell;
class Word;
}  // namespace Assets::Scripts::CrosswordModel

namespace Assets::Scripts::Views {
class ViewBase;
}  // namespace Assets::Scripts::Views

namespace Engine {
class AudioClip;
}  // namespace Engine

namespace Crosswords {

class MetagameEvents {
public:
    MetagameEvents() = delete;

    using Crossword = Assets::Scripts::CrosswordModel::Crossword;
    using LetterCell = Assets::Scripts::CrosswordModel::LetterCell;
    using QuestionCell = Assets::Scripts::CrosswordModel::QuestionCell;
    using Word = Assets::Scripts::CrosswordModel::Word;
    using ViewBase = Assets::Scripts::Views::ViewBase;
    using Difficulty = Assets::Scripts::Difficulty;

    // A crossword was initialized for play.
    static inline GameEvent<Crossword*> CrosswordStarted;
    // A letter cell's view was tapped.
    static inline GameEvent<LetterCell*> LetterCellSelected;
    // A clue cell's view was tapped.
    static inline GameEvent<QuestionCell*> QuestionCellSelected;
    // The selected word changed.
    static inline GameEvent<Word*> WordSelected;
    // A letter key was pressed; the payload is the key's one-character string.
    static inline GameEvent<std::string> LetterKeyClicked;
    // The keyboard's delete key.
    static inline GameEvent<> BackKeyClicked;
    // The keyboard's rotate key.
    static inline GameEvent<> RotateKeyClicked;
    // The next-word jump button.
    static inline GameEvent<> NextJumpRequested;
    // The previous-word jump button.
    static inline GameEvent<> PreviousJumpRequested;
    // A letter was typed, deleted or solved, or a word was solved.
    static inline GameEvent<> CrosswordStateChanged;
    static inline GameEvent<> FieldZoomChanged;
    // The layout was switched to a new orientation.
    static inline GameEvent<> ScreenOrientationChanged;
    // The gameplay view's rectangle changed size while the game runs.
    static inline GameEvent<> RectTransformDimensionChanged;
    // Every cell of the selected word holds a letter after a typed letter.
    static inline GameEvent<> WordFilled;
    static inline GameEvent<> CrosswordSolved;
    // The player confirmed going to the next crossword: its difficulty and number.
    static inline GameEvent<Difficulty, std::int32_t> CrosswordSkipped;
    static inline GameEvent<> CrosswordClosed;
    static inline GameEvent<> SolveSelectedLetterAsked;
    static inline GameEvent<> SolveSelectedWordAsked;
    static inline GameEvent<> MarkErrorAsked;
    static inline GameEvent<> NextCrosswordAsked;
    // Another app's store link was opened; the payload is that app's id.
    static inline GameEvent<std::string> OtherAppItemOpened;
    static inline GameEvent<> SettingsIsSkipCompletedFieldsChanged;
    static inline GameEvent<> IsDisableDarkModeChanged;
    static inline GameEvent<> SettingsSoundsVolumeChanged;
    // A view finished showing itself.
    static inline GameEvent<ViewBase*> ViewShown;
    static inline GameEvent<> OnlineStatusChanged;
    // Play the clip carried.
    static inline GameEvent<Engine::AudioClip*> CmdPlayAudioClip;
    // The application was resumed.
    static inline GameEvent<> BackFromBackground;
    static inline GameEvent<> DeviceDarkModeChanged;
    // The language was set; the payload is the new language.
    static inline GameEvent<LanguageEnum> LanguageChanged;
};

}  // namespace Crosswords
