// Progress and the solved puzzle in both games, and the sounds: the winning
// animation with the solved view's two states and the way on, the progress
// strip, the progress popup at every ten percent, a solved grid that takes no
// more letters, a puzzle solved before the game closed, and what is heard.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/CrosswordProgressManager.h"
#include "field/LetterCellElement.h"
#include "field/keyboard/Keyboard.h"
#include "look/LayoutData.h"
#include "model/CrosswordState.h"
#include "persistence/NumberProgress.h"
#include "platform/core/World.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Audio.h"
#include "platform/ui/Image.h"
#include "platform/ui/RecordingAudioDevice.h"
#include "platform/ui/Text.h"
#include "screens/AudioManager.h"
#include "screens/CrosswordSolvedView.h"
#include "screens/ProgressStrip.h"
#include "screens/WinningAnimationData.h"
#include "tests/screens/MainSceneWorld.h"

namespace ScreensTests {
namespace {

// Solves real puzzles in the assembled main scene and checks what the player would see, hear and
// find saved. The fixture installs a recording audio device over the usual one and puts the old
// one back at the end. Tests open a game, type through the on-screen keyboard object, then let
// time pass with Wait and look objects up by path. TypeEveryAnswer brings a puzzle to its solved
// state, and Heard hands over the sounds recorded so far and empties the record, so the order of
// calls decides what a sound check covers.
const std::string Solved = "ViewsRoot/ViewsContainer/CrosswordSolvedView/Content";
const std::string ProgressPopup = "ViewsRoot/PopupsOffsetContainer/PopupsScaleContainer/ProgressPopup";
const std::string SolvedPopup = "ViewsRoot/PopupsOffsetContainer/PopupsScaleContainer/CrosswordSolvedPopup";

class SolvedFlow : public MainSceneWorld {
protected:
    void SetUp() override {
        MainSceneWorld::SetUp();
        auto recording = std::make_unique<Engine::RecordingAudioDevice>();
        // Taken before the move, because the unique_ptr is empty afterwards. The installed device
        // is owned by the audio layer and this pointer only looks at it.
        _audio = recording.get();
        _previousAudio = Engine::Audio::Install(std::move(recording));
    }
    // The scene goes first, while the recorder is still installed, so a sound played during its
    // teardown still has a device to go to. After the swap _audio must not be used.
    void TearDown() override {
        MainSceneWorld::TearDown();
        Engine::Audio::Install(std::move(_previousAudio));
    }

    // Reads the object's own flag, so a hidden parent makes no difference. The path must lead to
    // an object that exists, even if it is inactive.
    bool Shown(const std::string& path) { return Find(path)->ActiveSelf(); }
    Assets::Scripts::Keyboard& Keys() const { return *Injector().Get<Crosswords::LayoutData>()->Keyboards.front(); }
    // Clip names in the order they were played. The record is emptied as well, so two calls in a
    // row never report the same sound twice.
    std::vector<std::string> Heard() {
        std::vector<std::string> clips;
        for (const auto& play : _audio->Plays) clips.push_back(play.Clip);
        _audio->Plays.clear();
        return clips;
    }
    // Types the correct letter into every cell that lacks it, in cell order.
    void TypeEveryAnswer(const std::function<void()>& afterEach = {}) {
        // A failed ASSERT below leaves only this helper, and the calling test carries on.
        Crossword* crossword = Open();
        ASSERT_NE(crossword, nullptr);
        for (LetterCell* cell : crossword->GetLetterCells()) {
            // A cell shared by two words is typed once, and a partly filled grid can be finished,
            // which the sounds test relies on after typing one word.
            if (cell->CurrentLetter == cell->CorrectLetter) continue;
            // The key click carries a letter but no target, so the cell is selected before each
            // one instead of trusting where the selection moved after the last letter.
            Selection().SelectLetterCellAndWord(cell, WordThrough(*crossword, cell));
            Keys().OnLetterKeyClicked(cell->CorrectLetter);
            // An empty std::function throws when called, and most callers pass none.
            if (afterEach) afterEach();
        }
    }
    // Looks in the preference store and not at the live grid, so it shows what a later start would
    // load. "Easy1" is read from "__entity.CrosswordState.Easy1.Letters".
    std::string StoredLetters(const std::string& id) {
        return Engine::PlayerPrefs::Store().GetString("__entity.CrosswordState." + id + ".Letters");
    }

    Engine::RecordingAudioDevice* _audio = nullptr;

private:
    std::unique_ptr<Engine::IAudioDevice> _previousAudio;
};

TEST_F(SolvedFlow, ZorvikCelebratesThenLeadsToTheNextPuzzle) {
    Open(TargetGame::ZorvikCrosswords);
    Journal journal;
    auto& data = *Injector().Get<Assets::Scripts::Views::WinningAnimationData>();
    EXPECT_FALSE(Shown(Solved));
    TypeEveryAnswer();
    EXPECT_EQ(journal.Count("CrosswordSolved"), 1);
    ASSERT_TRUE(Shown(Solved));
    EXPECT_TRUE(Shown(Solved + "/SolvedState"));
    EXPECT_FALSE(Shown(Solved + "/NextState"));

    // The words light up one after another.
    Wait(data.DelayBetweenHighlight * 2.5f);
    // Each comparison adds 0 or 1. How many cells are lit depends on the length of the words
    // reached, so the test asks only for more than none.
    int lit = 0;
    for (LetterCell* cell : Open()->GetLetterCells())
        if (auto* view = dynamic_cast<Assets::Scripts::Views::LetterCellElement*>(cell->CellElement))
            lit += view->BackgroundImage->GetColor() == data.HighlightColor;
    EXPECT_GT(lit, 0);

    // The solved grid takes no more letters, from the screen or the computer's keyboard.
    const std::string stored = StoredLetters("Easy1");
    Keys().OnLetterKeyClicked("Q");
    Key(Engine::KeyCode::Q, "q");
    EXPECT_EQ(StoredLetters("Easy1"), stored);

    // The two and a half highlight steps above have already passed, so the total time is beyond
    // this delay and not exactly on it.
    Wait(data.DelayBeforeNextState);
    EXPECT_FALSE(Shown(Solved + "/SolvedState"));
    EXPECT_TRUE(Shown(Solved + "/NextState"));
    Tap(Solved + "/NextState/Card/NextPuzzleButton");
    EXPECT_EQ(Open()->Id, "Easy1");  // the button waits for its ripple
    Wait(0.45);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Open()->Id, "Easy2");
    EXPECT_FALSE(Shown(Solved));
    EXPECT_EQ(GameState::Instance().GetCrosswordNumber(Difficulty::Easy), 2);
    // Going on from a solved puzzle advances the number but must not count as a skip, which is an
    // event of its own.
    EXPECT_EQ(journal.Count("CrosswordSkipped Easy 1"), 0);
}

TEST_F(SolvedFlow, ATapDuringTheSolvedStateShowsTheNextStateAtOnce) {
    Open(TargetGame::ZorvikCrosswords);
    TypeEveryAnswer();
    // No time is waited before the tap, so the next state has to come from the tap and not from
    // the timer.
    Tap(Solved + "/ScreenButton");
    EXPECT_TRUE(Shown(Solved + "/NextState"));
    Tap(Solved + "/ScreenButton");  // nothing more
    EXPECT_TRUE(Shown(Solved + "/NextState"));
    // Tapping the screen never opens the next puzzle; that is left to the button.
    EXPECT_EQ(Open()->Id, "Easy1");
}

TEST_F(SolvedFlow, TheStripFollowsTheFilledShare) {
    Open(TargetGame::ZorvikCrosswords);
    auto* strip = Engine::FindObjectOfType<Assets::Scripts::Views::Zorvik::ProgressStrip>();
    ASSERT_NE(strip, nullptr);
    auto& progress = *Injector().Get<Assets::Scripts::Managers::CrosswordProgressManager>();
    LetterCell* cell = Open()->GetLetterCells().front();
    Selection().SelectLetterCellAndWord(cell, WordThrough(*Open(), cell));
    // Picks a letter that is sure to be wrong: Q, or X where Q is the answer. The percentage must
    // still rise, because it counts filled cells and not correct ones.
    Keys().OnLetterKeyClicked(cell->CorrectLetter == "Q" ? "X" : "Q");
    const int filled = progress.GetProgressPercentage();
    ASSERT_GT(filled, 0);
    EXPECT_FLOAT_EQ(strip->RedStrip->AnchorMax().x, static_cast<float>(filled) / 100.0f);
    // The black strip ends one percent beyond the red one. At 5 percent the anchors are 0.05 and
    // 0.06.
    EXPECT_FLOAT_EQ(strip->BlackStrip->AnchorMax().x, static_cast<float>(filled + 1) / 100.0f);
    EXPECT_EQ(strip->Percentage->GetText(), std::to_string(filled) + "%");
    EXPECT_TRUE(strip->Tip->ActiveSelf());
}

TEST_F(SolvedFlow, LumethShowsEveryTenPercentThenMovesOnByItself) {
    Open(TargetGame::LumethCrosswords);
    auto& progress = *Injector().Get<Assets::Scripts::Managers::CrosswordProgressManager>();
    std::vector<std::string> shown;
    int previous = progress.GetProgressPercentage();
    TypeEveryAnswer([&] {
        const int current = progress.GetProgressPercentage();
        // Integer division finds the letters that cross a ten: 38 to 41 gives 3 < 4 and is noted,
        // 41 to 44 gives 4 and 4 and is not. A popup still open from an earlier ten is therefore
        // not noted again.
        if (Shown(ProgressPopup) && previous / 10 < current / 10)
            shown.push_back(Find(ProgressPopup + "/Card/Value")->GetComponent<Engine::Text>()->GetText());
        previous = current;
    });
    // One popup for every ten passed below a hundred, each rounded down to its ten.
    ASSERT_FALSE(shown.empty());
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_NE(shown[i], shown[i - 1]);
    // The last letter crosses a ten too, but at a hundred the solved popup appears instead, so 90
    // is the last value noted.
    EXPECT_EQ(shown.back(), "90%");
    EXPECT_FALSE(Shown(ProgressPopup));
    ASSERT_TRUE(Shown(SolvedPopup));

    // Typing under the solved popup changes nothing stored.
    const std::string stored = StoredLetters("Easy1");
    Key(Engine::KeyCode::Q, "q");
    Keys().OnLetterKeyClicked("Q");
    EXPECT_EQ(StoredLetters("Easy1"), stored);

    // Brackets the automatic move: still the first puzzle after 2.9 seconds, the second one after
    // 3.1.
    Wait(2.9);
    EXPECT_EQ(Open()->Id, "Easy1");
    Wait(0.2);
    EXPECT_EQ(Open()->Id, "Easy2");
}

TEST_F(SolvedFlow, APuzzleSolvedBeforeTheGameClosedIsNotOpenedAgain) {
    // The first puzzle fully and correctly stored, its number never advanced.
    Open(TargetGame::ZorvikCrosswords);
    TypeEveryAnswer();
    // The setup only means something if the number is still 1, that is, if the player left before
    // going on to the next puzzle.
    ASSERT_EQ(GameState::Instance().GetCrosswordNumber(Difficulty::Easy), 1);
    // The scene and the GameState instance are dropped but the preference store stays, so the next
    // opening has only the saved data to work from, as after a restart.
    Engine::World::Reset();
    GameState::ResetInstanceForTests();

    Journal journal;
    Open(TargetGame::ZorvikCrosswords);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Open()->Id, "Easy2");
    EXPECT_EQ(GameState::Instance().GetCrosswordNumber(Difficulty::Easy), 2);
    EXPECT_EQ(journal.Count("CrosswordSkipped Easy 1"), 0);
    EXPECT_FALSE(Shown(Solved));
}

TEST_F(SolvedFlow, ZorvikSoundsKeysFilledWordsSolvedPuzzlesAndClicks) {
    Open(TargetGame::ZorvikCrosswords);
    Crossword* crossword = Open();
    // A word typed to its end: each letter's key sound, then the word-filled sound.
    Word* word = Selection().SelectedWord;
    // Opening the puzzle is expected to select a word already; nothing was selected by the test.
    ASSERT_NE(word, nullptr);
    for (std::size_t i = 0; i < word->Cells.size(); ++i) {
        LetterCell* cell = word->Cells[i];
        Selection().SelectLetterCellAndWord(cell, word);
        Keys().OnLetterKeyClicked(cell->CorrectLetter);
    }
    std::vector<std::string> heard = Heard();
    // The word sound comes in addition to the last key sound and does not replace it: a
    // five-letter word gives five key sounds and one word sound.
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "sounds/key"), static_cast<long>(word->Cells.size()));
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "sounds/word_filled"), 1);
    EXPECT_EQ(heard.front(), "sounds/key");

    // Font style 1: a pencil stroke per letter.
    GameState::Instance().FontStyleOptionNumber = 1;
    auto* audio = Engine::FindObjectOfType<Assets::Scripts::Managers::AudioManager>();
    EXPECT_EQ(audio->GetKeyClip("A")->Name(), "sounds/pencil_a");
    EXPECT_EQ(audio->GetKeyClip("Z")->Name(), "sounds/pencil_z");
    // One letter made of two UTF-8 bytes, so it has no pencil clip and falls back to the plain key
    // sound.
    EXPECT_EQ(audio->GetKeyClip("\xC3\x84")->Name(), "sounds/key");  // outside A-Z
    EXPECT_EQ(audio->GetKeyClip("")->Name(), "sounds/key");
    GameState::Instance().FontStyleOptionNumber = 2;

    TypeEveryAnswer();
    heard = Heard();
    ASSERT_FALSE(heard.empty());
    // Key and word sounds are mixed into the list, so the solved sound is searched for and not
    // expected at a fixed place.
    EXPECT_NE(std::find(heard.begin(), heard.end(), "sounds/crossword_solved"), heard.end());

    // The sounds volume is the source's volume.
    GameState::Instance().SoundsVolume = 0.25f;
    audio->UpdateSoundsVolume();
    // Heard emptied the record above, so the first play found after this tap is the button's own
    // click.
    Tap("GameplayCanvas/GameplayView/Content/SafeArea/Header/BackButton");
    ASSERT_FALSE(_audio->Plays.empty());
    EXPECT_EQ(_audio->Plays.front().Clip, "sounds/button_click");
    (void)crossword;
}

TEST_F(SolvedFlow, LumethTypesSilently) {
    Open(TargetGame::LumethCrosswords);
    LetterCell* cell = Open()->GetLetterCells().front();
    Selection().SelectLetterCellAndWord(cell, WordThrough(*Open(), cell));
    Keys().OnLetterKeyClicked(cell->CorrectLetter == "Q" ? "X" : "Q");
    // Nothing emptied the record earlier, so this covers opening the puzzle as well as the key.
    EXPECT_TRUE(Heard().empty());
}

}  // namespace
}  // namespace ScreensTests
