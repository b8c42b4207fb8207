// Both games, end to end, as separate processes in the headless back end:
// a replay types a few letters with the on-screen and the computer's keyboard,
// uses the back key, a hint of each kind, skips a puzzle with confirmation,
// types in the next one and quits; a second run on the same data folder shows
// the letters restored; --dump-prefs shows what was stored.
//
// The replay is written from the scene the game itself reports (--dump-scene):
// taps land on the centres of the named keys and buttons, and on clue cells
// placed by the grid's rectangle. The expected letters and states are worked
// out on the puzzle model with the same operations the field performs.
//
// Not run by default: DISABLED_WriteScreenshots draws the gameplay screen of
// both games at 1080 x 1920 with a puzzle half solved and the hint popup open,
// into docs/screenshots.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "catalogue/CrosswordsPoolLoader.h"
#include "model/Crossword.h"
#include "model/CrosswordState.h"
#include "model/LetterCell.h"
#include "model/Question.h"
#include "model/QuestionCell.h"
#include "model/Word.h"
#include "persistence/mapper/PlayerPrefsMapper.h"
#include "platform/core/Resources.h"
#include "platform/store/InMemoryPreferenceStore.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SqlitePreferenceStore.h"
#include "tests/support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using Assets::Scripts::CrosswordsPool;
using Assets::Scripts::CrosswordsPoolLoader;
using Assets::Scripts::Difficulty;
using Assets::Scripts::CrosswordModel::Crossword;
using Assets::Scripts::CrosswordModel::CrosswordData;
using Assets::Scripts::CrosswordModel::CrosswordState;
using Assets::Scripts::CrosswordModel::LetterCell;
using Assets::Scripts::CrosswordModel::QuestionCell;
using Assets::Scripts::CrosswordModel::Word;

// One executable under test. Name is compared with the --version output, opens the game's
// preference store and chooses the expectations that differ between the two games. Executable is
// placed between single quotes on a shell command line, so its path must not contain that
// character.
struct Game {
    std::string Name;
    std::string Executable;
};

// Makes the suffix of the instantiated test names. googletest accepts just letters, digits and
// underscores there and wants every name to differ, so a game's Name has to keep to that.
std::string GameName(const testing::TestParamInfo<Game>& info) { return info.param.Name; }

// A new directory for one test, removed with its contents at the end unless CW_KEEP_TEST_FOLDERS
// is set in the environment, which leaves the dumps and logs of a failed run to look at. Path
// stays empty when the directory could not be made. Copying is disabled because two owners would
// remove the same folder.
class TemporaryFolder {
public:
    TemporaryFolder() {
        // mkdtemp replaces the six trailing X in the buffer itself, so the pattern has to be a
        // writable string, and it becomes the Path only after the call has succeeded.
        std::string pattern = (fs::temp_directory_path() / "cw-e2e-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) Path = pattern;
    }
    ~TemporaryFolder() {
        // With an error_code, remove_all reports a failed removal through it instead of throwing a
        // filesystem_error out of the destructor.
        std::error_code ignored;
        if (!Path.empty() && std::getenv("CW_KEEP_TEST_FOLDERS") == nullptr) fs::remove_all(Path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    fs::path Path;
};

// ExitCode is -1 when popen fails or the shell itself ends by a signal. A game ended by a signal
// can also come back as the shell's 128 plus the signal number. Neither equals the 0, 1 or 2 the
// tests compare with.
struct RunResult {
    int ExitCode = -1;
    std::string Output;  // standard output
};

// Runs the game with the arguments in a desktop of locale `locale` (English
// unless told otherwise, whatever the machine's own is); standard error goes to
// `log` in the folder.
RunResult RunGame(const Game& game, const std::vector<std::string>& arguments, const fs::path& log,
                  const std::string& locale = "en_US.UTF-8") {
    // LC_ALL, LC_MESSAGES and LANGUAGE outrank LANG when messages are chosen, so they are emptied
    // and LANG alone decides. Each argument goes between single quotes: spaces are fine, a single
    // quote inside an argument would end the quoting.
    std::string command = "env LANGUAGE= LC_ALL= LC_MESSAGES= LANG='" + locale + "' '" + game.Executable + "'";
    for (const std::string& argument : arguments) command += " '" + argument + "'";
    // Appending keeps the errors of all runs of a test in one log, so a failure message shows the
    // earlier runs as well. A test that looks for the errors of one run has to remove the log
    // first.
    command += " 2>>'" + log.string() + "'";
    RunResult run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[4096];
    // The output is read to its end before pclose, which closes the pipe: a game still writing
    // would lose the rest and could be ended by SIGPIPE. Appending by count keeps bytes after a
    // zero byte.
    std::size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.Output.append(buffer, read);
    const int status = pclose(pipe);
    // pclose returns a wait status, not an exit code; WEXITSTATUS has a meaning only when
    // WIFEXITED holds.
    run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// A file that cannot be opened gives an empty text without an error. A Scene made from it then has
// no objects, and the test fails at the first lookup it checks.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The scene as the game reported it: rectangles in window pixels, texts.
class Scene {
public:
    // The last argument turns parse exceptions off. A dump that is absent, cut short or without
    // "objects" leaves Objects empty, so the trouble shows as a failed expectation with a message
    // and not as an exception.
    explicit Scene(const fs::path& file) {
        const nlohmann::json dump = nlohmann::json::parse(ReadFile(file), nullptr, false);
        if (dump.is_discarded() || !dump.contains("objects")) return;
        for (const auto& object : dump["objects"]) Objects.push_back(object);
    }

    // The object whose path ends with `suffix` (the first such), or null.
    const nlohmann::json* Find(const std::string& suffix, const std::string& containing = "") const {
        // Just the tail of the path is compared, so "/Header/Title" is found whatever its parents
        // are called. `containing` chooses among equal tails: "/KeyQ" with "/VerticalKeyboard/"
        // passes over a KeyQ under another parent, and its empty default matches every path. The
        // result points into Objects and must not outlive the Scene, so take care with
        // temporaries.
        for (const auto& object : Objects) {
            const std::string path = object.value("path", "");
            if (path.size() >= suffix.size() && path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0 &&
                path.find(containing) != std::string::npos)
                return &object;
        }
        return nullptr;
    }
    // "tap X Y" on the centre of the object.
    std::string Tap(const std::string& suffix, const std::string& containing = "") const {
        // A missing object fails the test, but a step is still returned, in the form of a replay
        // comment. ASSERT is no choice here, because it needs a function that returns nothing. For
        // a rectangle at 100, 200 of 60 x 40 the step is "tap 130.000000 220.000000".
        const nlohmann::json* object = Find(suffix, containing);
        EXPECT_NE(object, nullptr) << "no object ending in " << suffix;
        if (object == nullptr || !(*object)["rect"].is_object()) return "# missing " + suffix;
        const auto& rect = (*object)["rect"];
        return "tap " + std::to_string(rect["x"].get<float>() + rect["width"].get<float>() * 0.5f) + " " +
               std::to_string(rect["y"].get<float>() + rect["height"].get<float>() * 0.5f);
    }
    // "tap X Y" on grid cell (x, y) of a crossword of `columns` x `rows`.
    std::string TapCell(int x, int y, int columns, int rows) const {
        // Grid cells count from 1, hence the minus 0.5 for a centre. With the field at x 20, 400
        // wide and 8 columns, a cell is 50 wide and column 3 is tapped at 20 + 50 * 2.5 = 145. The
        // replayed run must show the grid at the place, zoom and scroll position of the dump, or
        // the tap lands elsewhere.
        const nlohmann::json* field = Find("/FieldScrollRect/Field");
        EXPECT_NE(field, nullptr);
        if (field == nullptr) return "# no field";
        const auto& rect = (*field)["rect"];
        const float w = rect["width"].get<float>() / static_cast<float>(columns);
        const float h = rect["height"].get<float>() / static_cast<float>(rows);
        return "tap " + std::to_string(rect["x"].get<float>() + w * (static_cast<float>(x) - 0.5f)) + " " +
               std::to_string(rect["y"].get<float>() + h * (static_cast<float>(y) - 0.5f));
    }
    // The texts of the letter cell views of the grid, in reading order (the
    // views share one name: what lies beneath a view follows it in the dump).
    std::vector<std::string> Letters() const {
        // One entry is added for each letter view, an empty text included, so that an index in the
        // result equals the number of the cell in reading order.
        std::vector<std::string> letters;
        for (std::size_t i = 0; i < Objects.size(); ++i) {
            const std::string path = Objects[i].value("path", "");
            if (path.find("/FieldScrollRect/Field/") == std::string::npos) continue;
            bool letterView = false;
            for (const auto& component : Objects[i]["components"])
                letterView |= component.get<std::string>().find("LetterCellElement") != std::string::npos;
            if (!letterView) continue;
            std::string text;
            // Searches the run of objects right behind the view. They belong to it as long as
            // their path begins with its path plus "/"; the next view has the same path without
            // that slash and so ends the search. Looking the text up by path from the start would
            // give the first cell's text for every cell.
            for (std::size_t j = i + 1; j < Objects.size(); ++j) {
                const auto& inner = Objects[j];
                if (inner.value("path", "").rfind(path + "/", 0) != 0) break;
                if (inner.contains("texts") && !inner["texts"].empty()) {
                    text = inner["texts"][0].get<std::string>();
                    break;
                }
            }
            letters.push_back(text);
        }
        return letters;
    }
    // Unlike Tap, this reports nothing itself: an absent object and one without texts both give an
    // empty string, and the comparison in the test has to catch it.
    std::string TextOf(const std::string& suffix) const {
        const nlohmann::json* object = Find(suffix);
        if (object == nullptr || !object->contains("texts") || (*object)["texts"].empty()) return {};
        return (*object)["texts"][0].get<std::string>();
    }

    std::vector<nlohmann::json> Objects;
};

// The puzzles of the English pool, built on an in-memory store.
class Puzzles {
public:
    explicit Puzzles(const std::string& file = "english.json") {
        // Install hands back the store it replaces; it is kept and put back by the destructor.
        // Objects of this class may therefore be nested, as long as the inner one ends first,
        // which block scopes see to.
        _previous = Engine::PlayerPrefs::Install(std::make_unique<Engine::InMemoryPreferenceStore>());
        _pool = CrosswordsPoolLoader::LoadFile(Engine::Resources::Root() / "puzzles" / file);
    }
    ~Puzzles() { Engine::PlayerPrefs::Install(std::move(_previous)); }
    Puzzles(const Puzzles&) = delete;
    Puzzles& operator=(const Puzzles&) = delete;

    // Numbers start again at 1 in each difficulty, so both values are needed to find a record. The
    // caller owns the new Crossword, and each call builds a separate one: letters put into one do
    // not show in another. An unknown puzzle records a failure and gives null.
    std::unique_ptr<Crossword> Build(Difficulty difficulty, int number) const {
        for (const CrosswordData& record : _pool.Crosswords)
            if (record.Difficulty == difficulty && record.Number == number)
                return std::make_unique<Crossword>(record, _pool.IdPostfix);
        ADD_FAILURE() << "no puzzle " << number;
        return nullptr;
    }

    // Each comparison adds 1 or 0. The total is what the game shows behind the slash of the puzzle
    // title and on the difficulty panels.
    int Count(Difficulty difficulty) const {
        int count = 0;
        for (const CrosswordData& record : _pool.Crosswords) count += record.Difficulty == difficulty;
        return count;
    }

private:
    CrosswordsPool _pool;
    std::unique_ptr<Engine::IPreferenceStore> _previous;
};

// The word selected when a crossword opens.
Word* FirstWord(const Crossword& crossword) {
    // Cells is indexed [x][y] from 1, so this is the top-left corner. The tests rely on its first
    // horizontal question being the selected one when a puzzle opens, and type into that word
    // without tapping first. Null when the corner holds no clue cell.
    auto* cell = dynamic_cast<QuestionCell*>(crossword.Cells[1][1]);
    return cell != nullptr ? cell->GetQuestionFirstHorizontal()->Word : nullptr;
}

// Compares addresses and not letters: words that cross hold pointers to the same LetterCell. Both
// sides must come from the same Crossword, since two builds of one puzzle have different cells.
bool Shares(const Word& a, const std::vector<LetterCell*>& cells) {
    for (const LetterCell* cell : a.Cells)
        for (const LetterCell* other : cells)
            if (cell == other) return true;
    return false;
}

// A clue cell of one clue in the upper half of the grid whose word has at
// least `length` letters and keeps away from `cells`.
QuestionCell* SingleClueCell(const Crossword& crossword, std::size_t length, const std::vector<LetterCell*>& cells) {
    // Goes through rows 1 to Height / 2 in reading order, so rows 1 to 5 of a grid of 10. Cells
    // with several clues are passed over, which leaves one word for a tap to mean. The cell
    // returned belongs to the crossword; null when no word fits.
    for (int y = 1; y <= crossword.Height / 2; ++y)
        for (int x = 1; x <= crossword.Width; ++x) {
            auto* cell = dynamic_cast<QuestionCell*>(crossword.Cells[x][y]);
            if (cell == nullptr || cell->Questions.size() != 1) continue;
            const Word& word = *cell->Questions.front()->Word;
            if (word.Cells.size() >= length && !Shares(word, cells)) return cell;
        }
    return nullptr;
}

// A letter sure to differ from the given one: "A" gives "Q", and "Q" itself gives "X". With a
// cell's correct letter as input the result is a wrong answer.
std::string OtherLetter(const std::string& letter) { return letter == "Q" ? "X" : "Q"; }

// What the stored record of the crossword holds now.
std::pair<std::string, std::string> StoredForm(const Crossword& crossword) {
    // Both strings have one entry for each letter cell, in the order of GetLetterCells. An empty
    // cell is stored as a space to keep the places aligned: "A", nothing, "B" becomes "A B". Tests
    // compare the result with the game's record and also write it as a record for the game to
    // load, so the form must be exactly the game's.
    std::string letters, states;
    for (const LetterCell* cell : crossword.GetLetterCells()) {
        letters += cell->CurrentLetter.empty() ? " " : cell->CurrentLetter;
        states += CrosswordState::ToChar(cell->State);
    }
    return {letters, states};
}

// Takes lines of three fields parted by tabs and maps the first to the third, leaving the middle
// one out. Lines with fewer than two tabs are skipped, further tabs stay in the value, and the
// last line wins when a key repeats.
std::map<std::string, std::string> ParsePrefs(const std::string& dump) {
    std::map<std::string, std::string> values;
    std::istringstream lines(dump);
    std::string line;
    while (std::getline(lines, line)) {
        const auto first = line.find('\t');
        const auto second = line.find('\t', first + 1);
        if (first == std::string::npos || second == std::string::npos) continue;
        values[line.substr(0, first)] = line.substr(second + 1);
    }
    return values;
}

// Every test runs once for each game, with a temporary folder of its own. Data folders are named
// beneath it: runs given the same one share progress and options, as restarts must, while a run
// that just looks at a layout gets another one and so leaves the tested data alone.
class EndToEnd : public testing::TestWithParam<Game> {
protected:
    // With an empty Path the names built from it would be relative to the working directory. A
    // fatal failure in SetUp keeps the test body from running at all.
    void SetUp() override { ASSERT_FALSE(Folder.Path.empty()); }

    // Names the data folder on every such run, so that what a test starts from is what it has put
    // there itself.
    std::vector<std::string> Headless(const fs::path& data, std::vector<std::string> more) const {
        std::vector<std::string> arguments{"--headless", "--data-dir", data.string()};
        arguments.insert(arguments.end(), more.begin(), more.end());
        return arguments;
    }
    fs::path LogFile() const { return Folder.Path / "stderr.txt"; }
    std::string Log() const { return ReadFile(LogFile()); }
    void WriteReplay(const fs::path& file, const std::vector<std::string>& steps) const { WriteReplay(file, {}, steps); }
    // The steps of `first`, then those of `then`.
    void WriteReplay(const fs::path& file, const std::vector<std::string>& first,
                     const std::vector<std::string>& then) const {
        // Opening the stream empties an existing file, so a test can use one replay path for
        // several runs in turn. The stream is closed on return, before the game is started to read
        // it.
        std::ofstream out(file);
        for (const std::string& step : first) out << step << "\n";
        for (const std::string& step : then) out << step << "\n";
    }
    // The scene the game starts on (the menu, the other screens built and hidden).
    Scene MenuScene(const std::string& locale = "en_US.UTF-8") const {
        const fs::path dump = Folder.Path / "menu.json";
        // Looks with a data folder of its own. Hidden screens are in the dump with their
        // rectangles, so this one scene aims taps on screens that open later in a replay. That
        // holds for the default window; a test with another window size or insets has to dump its
        // own scene. The check is not fatal because the function returns a value.
        EXPECT_EQ(RunGame(GetParam(), Headless(Folder.Path / "look-menu", {"--frames", "4", "--dump-scene", dump.string()}),
                          LogFile(), locale)
                      .ExitCode,
                  0)
            << Log();
        return Scene(dump);
    }

    TemporaryFolder Folder;
    Engine::Testing::LogCapture Capture;
};

// Carries out the same play twice, on the puzzle model here and in the game through a replay, and
// compares the two by the texts on the screen after a restart, by the stored letters and states,
// and by the stored progress. A step changed in the replay needs the same change on the model.
TEST_P(EndToEnd, PlaysSkipsQuitsAndFindsEveryLetterAgain) {
    const Game& game = GetParam();
    Puzzles puzzles;
    std::unique_ptr<Crossword> first = puzzles.Build(Difficulty::Easy, 1);
    std::unique_ptr<Crossword> second = puzzles.Build(Difficulty::Easy, 2);
    ASSERT_TRUE(first && second);
    // A word of four letters or more to type in, and another one for the hints.
    QuestionCell* typedClue = SingleClueCell(*first, 4, {});
    ASSERT_NE(typedClue, nullptr) << "the scenario needs a word of four letters in the upper half";
    Word* word = typedClue->Questions.front()->Word;
    // Four cells, though three letters are typed: after the third the selection stands on the
    // fourth, where the back key is pressed. Keeping the second word away from all four means that
    // the hints which solve letters do not overwrite what was typed.
    const std::vector<LetterCell*> typed(word->Cells.begin(), word->Cells.begin() + 4);
    QuestionCell* clue = SingleClueCell(*first, 1, typed);
    ASSERT_NE(clue, nullptr);
    Word* hinted = clue->Questions.front()->Word;

    // The scenes of the first frames, to aim the taps: the menu the game starts
    // on, and the gameplay screen the Easy panel opens.
    const fs::path data = Folder.Path / "data";
    // Separate from `data`, which must be untouched when the replay starts, as the expected
    // strings begin with an empty puzzle.
    const fs::path look = Folder.Path / "look";
    const Scene menu = MenuScene();
    const fs::path firstScene = Folder.Path / "first.json";
    ASSERT_EQ(RunGame(game, Headless(look, {"--difficulty", "Easy", "--frames", "4", "--dump-scene", firstScene.string()}),
                      LogFile())
                  .ExitCode,
              0)
        << Log();
    const Scene scene(firstScene);
    // The panel's place is known although it is hidden in the menu scene. The frames between the
    // taps give each screen time to open before the next tap. Both runs of this test begin with
    // these steps.
    const std::vector<std::string> openEasy = {
        "frames 4", menu.Tap("/MenuView/Content/Buttons/PlayButton"), "frames 4",
        menu.Tap("/DifficultySelectionView/Content/EasyPanel"), "frames 4"};
    const std::string keys = "/VerticalKeyboard/";
    // Key names alone would not say which keyboard is meant; the second argument picks the upright
    // one.
    auto key = [&](const std::string& letter) { return scene.Tap("/Key" + letter, keys); };
    const std::string popup = "/HelpPopup/Content/PortraitLayout/Card/HelpPanel/";

    // The same steps on the model.
    typed[0]->PutLetter(typed[0]->CorrectLetter);
    typed[1]->PutLetter(typed[1]->CorrectLetter);
    // The wrong letter stays: the back key meets the empty fourth cell, so it has no counterpart
    // among these steps.
    typed[2]->PutLetter(OtherLetter(typed[2]->CorrectLetter));
    // Stands for the hint that marks errors. It goes through the words, so a cell where two words
    // cross is marked twice, and it must come before the solving hints, as in the replay.
    for (const auto& question : first->Questions)
        for (LetterCell* cell : question->Word->Cells) cell->MarkError();
    // The letter hint and then the word hint, both on the word of the last tapped clue. The second
    // passes over the first cell again, as solving the word in the game does.
    hinted->Cells.front()->SetCorrectLetter();
    for (LetterCell* cell : hinted->Cells) cell->SetCorrectLetter();
    const auto [firstLetters, firstStates] = StoredForm(*first);
    Word* nextWord = FirstWord(*second);
    ASSERT_NE(nextWord, nullptr);
    // The second puzzle gets a right and a wrong letter, to show that a wrong one is restored as
    // typed and not dropped or put right.
    nextWord->Cells[0]->PutLetter(nextWord->Cells[0]->CorrectLetter);
    nextWord->Cells[1]->PutLetter(OtherLetter(nextWord->Cells[1]->CorrectLetter));
    const auto [secondLetters, secondStates] = StoredForm(*second);

    const fs::path replay = Folder.Path / "play.txt";
    // The hints act on the word selected last, so the tap on the second clue has to come before
    // them, and the help button is pressed anew for each hint. Letters arrive both as taps on keys
    // and as "key" steps, which covers both ways of input. The last Escape leaves the puzzle, and
    // the run ends with the replay.
    WriteReplay(replay, openEasy, {
        "# a word of four letters or more: two right letters (a tap and a key) and a wrong one,",
        "# then back over the empty fourth cell",
        scene.TapCell(typedClue->X, typedClue->Y, first->Width, first->Height), "frames 40",
        key(typed[0]->CorrectLetter), "frames 2",
        "key " + typed[1]->CorrectLetter, "frames 2",
        key(OtherLetter(typed[2]->CorrectLetter)), "frames 2",
        scene.Tap("/BackKey", keys), "frames 2",
        "# another word, then the three hints",
        scene.TapCell(clue->X, clue->Y, first->Width, first->Height), "frames 40",
        scene.Tap("/Header/HelpButton"), "frames 2", scene.Tap(popup + "MarkErrorButton"), "frames 2",
        scene.Tap("/Header/HelpButton"), "frames 2", scene.Tap(popup + "SolveLetterButton"), "frames 2",
        scene.Tap("/Header/HelpButton"), "frames 2", scene.Tap(popup + "SolveWordButton"), "frames 2",
        "# skip, confirmed",
        scene.Tap("/Header/HelpButton"), "frames 2", scene.Tap(popup + "NextCrosswordButton"), "frames 2",
        scene.Tap("/DiscardPopup/Card/ConfirmButton"), "frames 4",
        "# two letters in the next puzzle, then back to the difficulty selection",
        "key " + nextWord->Cells[0]->CorrectLetter, "frames 2",
        "key " + OtherLetter(nextWord->Cells[1]->CorrectLetter), "frames 2",
        "key Escape", "frames 4",
    });
    // No --difficulty is given here: the puzzle is reached through the menu, as the replay's first
    // steps expect.
    ASSERT_EQ(RunGame(game, Headless(data, {"--replay", replay.string()}), LogFile()).ExitCode, 0) << Log();

    // Started again on the same data: the next puzzle with its letters.
    const fs::path again = Folder.Path / "again.json";
    // This replay types nothing, so any letter in its dump was read from the store.
    const fs::path look2 = Folder.Path / "again.txt";
    WriteReplay(look2, openEasy, {"frames 4", "dump " + again.string(), "key Escape", "frames 2"});
    ASSERT_EQ(RunGame(game, Headless(data, {"--replay", look2.string()}), LogFile()).ExitCode, 0) << Log();
    const Scene restored(again);
    // The two escaped bytes are the middle dot in UTF-8. The space behind them ends the escape; a
    // digit there would be read as part of it. The number is 2 because the skip moved on from
    // puzzle 1.
    EXPECT_EQ(restored.TextOf("/Header/Title"), "Easy \xC2\xB7 2 / " + std::to_string(puzzles.Count(Difficulty::Easy)));
    const std::vector<std::string> shown = restored.Letters();
    // The comparison goes by position: the views in reading order against the order of
    // GetLetterCells. The sizes must agree before the loop indexes both, and taking one byte at a
    // time is right for the English pool's letters, not for umlauts.
    ASSERT_EQ(shown.size(), secondLetters.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // An empty cell is a space in the record but may be shown as an empty text or as a space,
        // so both sides are brought to an empty string first.
        const std::string expected = secondLetters.substr(i, 1) == " " ? "" : secondLetters.substr(i, 1);
        EXPECT_EQ(shown[i] == " " ? "" : shown[i], expected) << "letter cell " << i;
    }

    const RunResult prefs = RunGame(game, {"--dump-prefs", "--data-dir", data.string()}, LogFile());
    ASSERT_EQ(prefs.ExitCode, 0) << Log();
    const auto stored = ParsePrefs(prefs.Output);
    // The "?" stands in for a key that was not stored. It makes the failure readable, where at()
    // alone would throw. The same pattern is used for the other stored values.
    EXPECT_EQ(stored.count("__entity.CrosswordState.Easy1.Letters") ? stored.at("__entity.CrosswordState.Easy1.Letters") : "?",
              firstLetters);
    EXPECT_EQ(stored.count("__entity.CrosswordState.Easy1.LettersState")
                  ? stored.at("__entity.CrosswordState.Easy1.LettersState")
                  : "?",
              firstStates);
    EXPECT_EQ(stored.count("__entity.CrosswordState.Easy2.Letters") ? stored.at("__entity.CrosswordState.Easy2.Letters") : "?",
              secondLetters);
    EXPECT_EQ(stored.count("__entity.CrosswordState.Easy2.LettersState")
                  ? stored.at("__entity.CrosswordState.Easy2.LettersState")
                  : "?",
              secondStates);
    EXPECT_EQ(stored.count("__entity.NumberProgress.English.EasyNumber")
                  ? stored.at("__entity.NumberProgress.English.EasyNumber")
                  : "?",
              "2");
    // Checks the scenario itself: if neither side had marked the wrong letter, the strings would
    // still be equal and the comparison above would say nothing about marks.
    EXPECT_NE(firstStates.find('e'), std::string::npos) << "the mark of the wrong letter reached the store";
    // The same for the letters filled in by hints.
    EXPECT_NE(firstStates.find('s'), std::string::npos);
}

// The games' one command line: the back end's options and the game's own,
// --help and --version without a run, a bad option or value refused at once.
TEST_P(EndToEnd, CommandLineRunsStopsOrRefuses) {
    const Game& game = GetParam();
    struct Case {
        std::vector<std::string> Arguments;
        // The table below expects 0 for a run or a request for information, 2 for an option or
        // value that is refused, and 1 for an assets folder that does not exist.
        int ExitCode;
        std::vector<std::string> Output;  // parts of standard output
        std::vector<std::string> Errors;  // parts of standard error
    };
    const fs::path data = Folder.Path / "data";
    // The refusals have to name what was wrong: for "Hard" the option, the value in quotes and the
    // values allowed. The last case writes the value behind an equals sign and makes a real run of
    // two frames, so both spellings of an option are covered.
    for (const Case& c :
         {Case{{"--version"}, 0, {game.Name + " " + CW_PROJECT_VERSION + "\n"}, {}},
          Case{{"--help"}, 0, {"--difficulty LEVEL", "--headless", "--replay FILE", "--assets DIR", "tap X Y"}, {}},
          Case{{"--difficulty", "Hard"}, 2, {}, {"--difficulty", "'Hard'", "Easy, Normal or Difficult"}},
          Case{{"--headless", "--fps", "3"}, 2, {}, {"--fps"}},
          Case{{"--assets", (Folder.Path / "nowhere").string()}, 1, {}, {"nowhere", "is not a folder"}},
          Case{{"--difficulty=Difficult", "--headless", "--frames", "2", "--data-dir", data.string()}, 0, {}, {}}}) {
        SCOPED_TRACE(c.Arguments.front());
        // The log is appended to by each run; without this, an expected part could be found in the
        // errors of an earlier case. Removing a log that does not exist is no error.
        fs::remove(LogFile());
        const RunResult run = RunGame(game, c.Arguments, LogFile());
        EXPECT_EQ(run.ExitCode, c.ExitCode) << Log();
        for (const std::string& part : c.Output) EXPECT_NE(run.Output.find(part), std::string::npos) << run.Output;
        for (const std::string& part : c.Errors) EXPECT_NE(Log().find(part), std::string::npos) << Log();
    }
}

// The object at the end of `suffix` is shown in the dump.
bool ShownIn(const Scene& scene, const std::string& suffix) {
    // A screen that is built but hidden is in the dump with the flag off, so "hidden" and "not
    // there" are different answers. An absent object fails the test even where the caller expects
    // false; use Find for an object that should not exist.
    const nlohmann::json* object = scene.Find(suffix);
    EXPECT_NE(object, nullptr) << "no object ending in " << suffix;
    return object != nullptr && object->value("activeInHierarchy", false);
}

// Walks down two levels and back up by Escape, with a dump at each stop. Checking that the screen
// left behind is hidden matters as much as the new one being shown, since all screens exist the
// whole time.
TEST_P(EndToEnd, StartsOnTheMenuAndWalksToAPuzzleAndBack) {
    const Game& game = GetParam();
    Puzzles puzzles;
    const Scene menu = MenuScene();
    const std::string levels = "/DifficultySelectionView/Content";
    const fs::path data = Folder.Path / "data";
    std::vector<fs::path> dumps;
    for (int i = 0; i < 5; ++i) dumps.push_back(Folder.Path / ("step" + std::to_string(i) + ".json"));
    const fs::path replay = Folder.Path / "walk.txt";
    // The number of each dump is its place in the walk. The scenes below are named in that same
    // order, so a stop added in the middle shifts both.
    WriteReplay(replay, {
        "frames 4", "dump " + dumps[0].string(),
        menu.Tap("/MenuView/Content/Buttons/PlayButton"), "frames 4", "dump " + dumps[1].string(),
        menu.Tap(levels + "/NormalPanel"), "frames 20", "dump " + dumps[2].string(),
        "key Escape", "frames 4", "dump " + dumps[3].string(),
        "key Escape", "frames 4", "dump " + dumps[4].string(),
    });
    ASSERT_EQ(RunGame(game, Headless(data, {"--replay", replay.string()}), LogFile()).ExitCode, 0) << Log();

    const Scene start(dumps[0]), selection(dumps[1]), playing(dumps[2]), back(dumps[3]), home(dumps[4]);
    EXPECT_TRUE(ShownIn(start, "/MenuView/Content"));
    EXPECT_FALSE(ShownIn(start, "/GameplayView/Content"));

    EXPECT_TRUE(ShownIn(selection, levels));
    EXPECT_FALSE(ShownIn(selection, "/MenuView/Content"));
    // The numbers are compared for all three levels, because a single one would not show two
    // panels having been exchanged.
    for (auto [panel, difficulty] : {std::pair{"/EasyPanel", Difficulty::Easy}, {"/NormalPanel", Difficulty::Normal},
                                    {"/DifficultPanel", Difficulty::Difficult}})
        EXPECT_EQ(selection.TextOf(levels + panel + "/Number/NumberText"), std::to_string(puzzles.Count(difficulty)))
            << panel;

    EXPECT_TRUE(ShownIn(playing, "/GameplayView/Content"));
    EXPECT_EQ(playing.TextOf("/Header/Title"),
              "Normal \xC2\xB7 1 / " + std::to_string(puzzles.Count(Difficulty::Normal)));
    EXPECT_FALSE(playing.Letters().empty());

    // The first Escape has to stop at the difficulty selection and not go through to the menu; the
    // second one leads there.
    EXPECT_TRUE(ShownIn(back, levels));
    EXPECT_FALSE(ShownIn(back, "/GameplayView/Content"));
    EXPECT_TRUE(ShownIn(home, "/MenuView/Content"));
}

// Follows the desktop's language through everything it decides: the button label, the level name
// in the title, the puzzle pool, the rows of the keyboard and the record that progress is stored
// in. No option is set, so LANG is the only source.
TEST_P(EndToEnd, AGermanDesktopGetsGermanTextsPuzzlesAndKeyboard) {
    const Game& game = GetParam();
    const std::string locale = "de_DE.UTF-8";
    Puzzles german("german.json");
    std::unique_ptr<Crossword> first = german.Build(Difficulty::Easy, 1);
    ASSERT_TRUE(first);
    // Dumped under the German locale too, because the taps should be aimed at the layout the
    // replay will meet. It also serves for the header and the popups, which are hidden in it.
    const Scene menu = MenuScene(locale);
    EXPECT_EQ(menu.TextOf("/MenuView/Content/Buttons/PlayButton/Label"), "Spielen");
    const fs::path data = Folder.Path / "data";
    const fs::path dump = Folder.Path / "german.json";
    const std::string popup = "/HelpPopup/Content/PortraitLayout/Card/HelpPanel/";
    const fs::path replay = Folder.Path / "german.txt";
    // The dump is taken before the skip, so it shows puzzle 1, while the stored progress read
    // afterwards has moved on to 2.
    WriteReplay(replay, {
        "frames 4", menu.Tap("/MenuView/Content/Buttons/PlayButton"), "frames 4",
        menu.Tap("/DifficultySelectionView/Content/EasyPanel"), "frames 20", "dump " + dump.string(),
        "# a skip, so that the German progress moves on",
        menu.Tap("/Header/HelpButton"), "frames 2", menu.Tap(popup + "NextCrosswordButton"), "frames 2",
        menu.Tap("/DiscardPopup/Card/ConfirmButton"), "frames 4",
    });
    ASSERT_EQ(RunGame(game, Headless(data, {"--replay", replay.string()}), LogFile(), locale).ExitCode, 0) << Log();

    const Scene playing(dump);
    EXPECT_EQ(playing.TextOf("/Header/Title"),
              "Leicht \xC2\xB7 1 / " + std::to_string(german.Count(Difficulty::Easy)));
    // The first puzzle of the German pool: the clue line shows its first word's clue.
    Word* word = FirstWord(*first);
    ASSERT_NE(word, nullptr);
    // Just the first three bytes of the clue are compared, so the rest of the line is left open.
    // An umlaut takes two bytes and may be cut in half, but in the same way on both sides.
    EXPECT_EQ(playing.TextOf("/VerticalKeyboard/Content/Rows/QuestionBar/QuestionLine").substr(0, 3),
              word->Question->GetTextAsLine().substr(0, 3));
    // Z where the English keyboard has Y.
    EXPECT_NE(playing.Find("/VerticalKeyboard/Content/Rows/KeyRows/Row1/KeyZ"), nullptr);
    EXPECT_NE(playing.Find("/VerticalKeyboard/Content/Rows/KeyRows/Row3/KeyY"), nullptr);

    const RunResult prefs = RunGame(game, {"--dump-prefs", "--data-dir", data.string()}, LogFile(), locale);
    ASSERT_EQ(prefs.ExitCode, 0) << Log();
    const auto stored = ParsePrefs(prefs.Output);
    EXPECT_EQ(stored.count("__entity.NumberProgress.German.EasyNumber") ? stored.at("__entity.NumberProgress.German.EasyNumber")
                                                                       : "?",
              "2");
    // Progress is kept for each language separately. The data folder was new, so an English number
    // here could come only from the German skip being written to the wrong record.
    EXPECT_EQ(stored.count("__entity.NumberProgress.English.EasyNumber"), 0u);
}

// googletest leaves out tests whose name starts with DISABLED_ unless
// --gtest_also_run_disabled_tests is passed. The images go to the folder the build names in
// CW_SCREENSHOTS_DIR, outside the temporary one, and so remain.
TEST_P(EndToEnd, DISABLED_WriteScreenshots) {
    const Game& game = GetParam();
    const fs::path data = Folder.Path / "data";
    // Half of the first puzzle solved: a stored record, as the game writes it.
    {
        // The block ends the store opened below before the game opens the same data folder, and
        // gives the previous preference store back.
        Puzzles puzzles;
        std::unique_ptr<Crossword> crossword = puzzles.Build(Difficulty::Easy, 1);
        ASSERT_TRUE(crossword);
        std::size_t n = 0;
        for (const auto& question : crossword->Questions) {
            // Words 1, 3, 5 and so on are filled, as n is 0 at the first. The skipped words still
            // get letters where a filled one crosses them, so more than half of the cells can be
            // full.
            if (n++ % 2 == 1) continue;
            for (LetterCell* cell : question->Word->Cells) cell->PutLetter(cell->CorrectLetter);
        }
        // Adds one cell in the state a hint leaves behind, next to the typed ones.
        crossword->Questions.back()->Word->Cells.front()->SetCorrectLetter();
        // The name and the folder must be those the game will use, the second being its
        // --data-dir, or the game would start with an empty puzzle.
        auto store = Engine::SqlitePreferenceStore::OpenForGame(game.Name, data);
        const auto [letters, states] = StoredForm(*crossword);
        store->SetString("__entity.CrosswordState.Easy1.Letters", letters);
        store->SetString("__entity.CrosswordState.Easy1.LettersState", states);
        store->Flush();
    }
    const fs::path firstScene = Folder.Path / "first.json";
    // The same window size as in the replayed run below: taps are in window pixels, so a scene of
    // another size would aim them wrongly.
    ASSERT_EQ(RunGame(game, Headless(data, {"--window", "1080x1920", "--difficulty", "Easy", "--frames", "4",
                                            "--dump-scene", firstScene.string()}),
                      LogFile())
                  .ExitCode,
              0)
        << Log();
    const Scene scene(firstScene);
    const fs::path shots = CW_SCREENSHOTS_DIR;
    fs::create_directories(shots);
    const std::string prefix = (shots / game.Name).string();
    const fs::path replay = Folder.Path / "shots.txt";
    // The grid is taken as 8 columns by 10 rows. The tap goes to column 2, at 1.5 / 8 of the
    // field's width, and row 3, at 2.5 / 10 of its height. The first picture is taken before the
    // popup opens over the grid.
    WriteReplay(replay, {
        "frames 4",
        scene.TapCell(2, 3, 8, 10), "frames 40",
        "shot " + prefix + "-gameplay.png",
        scene.Tap("/Header/HelpButton"), "frames 4",
        "shot " + prefix + "-hints.png",
    });
    ASSERT_EQ(RunGame(game, Headless(data, {"--window", "1080x1920", "--difficulty", "Easy", "--replay", replay.string()}),
                      LogFile())
                  .ExitCode,
              0)
        << Log();
}

// The rectangle of a dumped object, window pixels from the top-left corner.
struct PixelRect {
    float X = 0, Y = 0, Width = 0, Height = 0;
    bool Inside(const PixelRect& o) const {
        // Up to one pixel over is allowed at each edge, for rounding. In an area that ends at 540
        // a rectangle ending at 540.8 passes and one ending at 541.5 does not.
        constexpr float Slack = 1.0f;
        return X >= o.X - Slack && Y >= o.Y - Slack && X + Width <= o.X + o.Width + Slack &&
               Y + Height <= o.Y + o.Height + Slack;
    }
};

// The object needs a "rect" member, since operator[] on a const nlohmann::json does not add one.
// When the member is not an object the result is an empty rectangle at the origin, so a check that
// must not take that for a real place looks at "rect" first.
PixelRect RectOf(const nlohmann::json& object) {
    const auto& rect = object["rect"];
    if (!rect.is_object()) return {};
    return {rect["x"].get<float>(), rect["y"].get<float>(), rect["width"].get<float>(), rect["height"].get<float>()};
}

// Looks for a part of the name: "Button" is found in any component type that contains the word,
// with or without a namespace in front.
bool HasComponent(const nlohmann::json& object, const std::string& name) {
    for (const auto& component : object["components"])
        if (component.get<std::string>().find(name) != std::string::npos) return true;
    return false;
}

// The view of the letter cell at (x, y): letter views come first under the
// field, in reading order.
const nlohmann::json* LetterView(const Scene& scene, const Crossword& crossword, int x, int y) {
    // Works in two passes. The first counts the letter cells that come before (x, y) in reading
    // order; the second walks the views of the dump to the one with that number. The views all
    // have the same path, so position is the one thing that tells them apart.
    int index = 0;
    for (int row = 1; row <= crossword.Height; ++row)
        for (int column = 1; column <= crossword.Width; ++column) {
            if (dynamic_cast<LetterCell*>(crossword.Cells[column][row]) == nullptr) continue;
            if (row == y && column == x) {
                for (const auto& object : scene.Objects) {
                    const std::string path = object.value("path", "");
                    if (path.find("/FieldScrollRect/Field/") == std::string::npos || !HasComponent(object, "LetterCellElement"))
                        continue;
                    // Counts down to the wanted view: with two letter cells before the target,
                    // index is 2 and the third view is returned.
                    if (index-- == 0) return &object;
                }
                return nullptr;
            }
            ++index;
        }
    // Reached when (x, y) lies outside the grid or is not a letter cell.
    return nullptr;
}

// The first run pinches and dumps the field before and after. The second is a new process on the
// same data folder that does not pinch, so a wide field there can come only from the stored zoom
// level.
TEST_P(EndToEnd, APinchOutZoomsTheGridAndTheZoomSurvivesARestart) {
    const Game& game = GetParam();
    const fs::path data = Folder.Path / "data";
    const fs::path before = Folder.Path / "before.json", after = Folder.Path / "after.json",
                   again = Folder.Path / "again.json";
    const fs::path replay = Folder.Path / "pinch.txt";
    WriteReplay(replay, {"frames 10", "dump " + before.string(), "pinch 270 400 3 1.0", "frames 10",
                         "dump " + after.string()});
    const std::vector<std::string> open{"--difficulty", "Difficult"};
    std::vector<std::string> arguments = open;
    arguments.insert(arguments.end(), {"--replay", replay.string()});
    ASSERT_EQ(RunGame(game, Headless(data, arguments), LogFile()).ExitCode, 0) << Log();
    arguments = open;
    arguments.insert(arguments.end(), {"--frames", "10", "--dump-scene", again.string()});
    ASSERT_EQ(RunGame(game, Headless(data, arguments), LogFile()).ExitCode, 0) << Log();

    const float start = RectOf(*Scene(before).Find("/FieldScrollRect/Field")).Width;
    const float zoomed = RectOf(*Scene(after).Find("/FieldScrollRect/Field")).Width;
    const float restarted = RectOf(*Scene(again).Find("/FieldScrollRect/Field")).Width;
    // The width is that of the whole field, not of its visible part, and so it grows with the
    // zoom: 500 pixels have to become more than 600. After the restart it may differ from the
    // zoomed width by a pixel of rounding.
    EXPECT_GT(zoomed, start * 1.2f);
    EXPECT_NEAR(restarted, zoomed, 1.0f);

    const RunResult prefs = RunGame(game, {"--dump-prefs", "--data-dir", data.string()}, LogFile());
    ASSERT_EQ(prefs.ExitCode, 0) << Log();
    const auto stored = ParsePrefs(prefs.Output);
    const std::string key = "__entity.GameState.__single.ZoomLevel";
    // Fatal, because at() below would throw for a missing key.
    ASSERT_EQ(stored.count(key), 1u) << prefs.Output;
    EXPECT_GT(std::stof(stored.at(key)), 0.2f);
}

TEST_P(EndToEnd, AWindowTurnedWideAndBackSwitchesLayoutsAndKeepsTheSelectedCellInView) {
    const Game& game = GetParam();
    Puzzles puzzles;
    std::unique_ptr<Crossword> crossword = puzzles.Build(Difficulty::Difficult, 1);
    ASSERT_TRUE(crossword);
    // A letter cell in the grid's last rows: below the visible part in portrait.
    int cellX = 0, cellY = crossword->Height;
    // Searches the rows from the bottom up and stops at the first letter cell. The step of the
    // outer loop still runs once after the find, and the increment behind the loop takes that
    // back: a cell found in row 12 leaves cellY at 11, then 12. Without any letter cell cellX
    // stays 0 and the assertion stops the test.
    for (; cellY > 0 && cellX == 0; --cellY)
        for (int x = 1; x <= crossword->Width && cellX == 0; ++x)
            if (dynamic_cast<LetterCell*>(crossword->Cells[x][cellY]) != nullptr) cellX = x;
    ++cellY;
    ASSERT_GT(cellX, 0);

    const fs::path data = Folder.Path / "data";
    const std::vector<std::string> open{"--window", "540x960", "--difficulty", "Difficult"};
    const fs::path first = Folder.Path / "first.json", wide = Folder.Path / "wide.json",
                   tall = Folder.Path / "tall.json", scrolled = Folder.Path / "scrolled.json";
    std::vector<std::string> arguments = open;
    arguments.insert(arguments.end(), {"--frames", "6", "--dump-scene", first.string()});
    ASSERT_EQ(RunGame(game, Headless(data, arguments), LogFile()).ExitCode, 0) << Log();
    const Scene start(first);
    // Scroll the grid up until the row shows, then tap the cell.
    const fs::path replay = Folder.Path / "turn.txt";
    // A first run makes just the drag, to learn where it leaves the grid. The tap in the run that
    // matters can then be aimed at the scrolled position.
    WriteReplay(replay, {"frames 6", "drag 270 600 270 200 0.3", "frames 60", "dump " + scrolled.string()});
    arguments = open;
    arguments.insert(arguments.end(), {"--replay", replay.string()});
    ASSERT_EQ(RunGame(game, Headless(data, arguments), LogFile()).ExitCode, 0) << Log();
    const Scene moved(scrolled);
    const nlohmann::json* field = moved.Find("/FieldScrollRect/Field");
    ASSERT_NE(field, nullptr);
    const PixelRect grid = RectOf(*field);
    // One length serves for both directions, which holds because the cells are square. Once the
    // grid is scrolled its Y can be negative: at -100 with cells of 50, row 12 is tapped at -100 +
    // 50 * 11.5 = 475.
    const float cell = grid.Width / static_cast<float>(crossword->Width);
    const std::string tap = "tap " + std::to_string(grid.X + cell * (static_cast<float>(cellX) - 0.5f)) + " " +
                            std::to_string(grid.Y + cell * (static_cast<float>(cellY) - 0.5f));
    // Repeats the drag with the same numbers as before, since the tap depends on the grid coming
    // to the same place. The window then goes wide and back within one run, so the selection made
    // in portrait has to be carried through two changes of layout.
    WriteReplay(replay, {"frames 6", "drag 270 600 270 200 0.3", "frames 60", tap, "frames 40", "resize 1920 1080",
                         "frames 20", "dump " + wide.string(), "resize 540 960", "frames 20", "dump " + tall.string()});
    arguments = open;
    arguments.insert(arguments.end(), {"--replay", replay.string()});
    // Uses a data folder of its own, so that nothing stored by the run that measured the drag can
    // change the starting position.
    ASSERT_EQ(RunGame(game, Headless(Folder.Path / "turned", arguments), LogFile()).ExitCode, 0) << Log();

    // Exactly one keyboard is expected in each shape: the horizontal mobile one when wide, the
    // vertical one when tall, and the tablet one in neither.
    for (const auto& [file, landscape] : {std::pair{wide, true}, std::pair{tall, false}}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        const Scene scene(file);
        EXPECT_EQ(ShownIn(scene, "/HorizontalKeyboardMobile"), landscape);
        EXPECT_EQ(ShownIn(scene, "/VerticalKeyboard"), !landscape);
        EXPECT_FALSE(ShownIn(scene, "/HorizontalKeyboardTablet"));
        const nlohmann::json* area = scene.Find("/FieldScrollRect");
        const nlohmann::json* view = LetterView(scene, *crossword, cellX, cellY);
        ASSERT_NE(area, nullptr);
        ASSERT_NE(view, nullptr);
        // The whole cell has to lie in the scroll area, within a pixel; a cell that is partly
        // clipped fails. Both rectangles come from the same dump, so they are measured in the same
        // window.
        EXPECT_TRUE(RectOf(*view).Inside(RectOf(*area)))
            << "cell at " << RectOf(*view).X << "," << RectOf(*view).Y << " area " << RectOf(*area).X << ","
            << RectOf(*area).Y << " " << RectOf(*area).Width << "x" << RectOf(*area).Height;
    }
}

TEST_P(EndToEnd, WithInsetsNoButtonOrTextOfAnyScreenReachesIntoThem) {
    const Game& game = GetParam();
    // The look and the replay both get these options, because the insets move the very objects
    // that the taps are aimed at.
    const std::vector<std::string> window{"--window", "540x960", "--safe-area", "0,80,0,60"};
    const fs::path data = Folder.Path / "data";
    const fs::path layout = Folder.Path / "layout.json";
    std::vector<std::string> arguments = window;
    arguments.insert(arguments.end(), {"--frames", "4", "--dump-scene", layout.string()});
    ASSERT_EQ(RunGame(game, Headless(Folder.Path / "look", arguments), LogFile()).ExitCode, 0) << Log();
    const Scene scene(layout);
    std::vector<fs::path> dumps;
    // The replay refers to these by index, so their order is the order in which the screens are
    // visited.
    for (const char* name : {"menu", "levels", "history", "options", "game", "hints"}) dumps.push_back(Folder.Path / (std::string(name) + ".json"));
    const fs::path replay = Folder.Path / "insets.txt";
    // Each of the first screens is left by Escape, which brings the menu back for the next tap on
    // one of its buttons. The hints come last, as the popup opens over the puzzle.
    WriteReplay(replay, {
        "frames 80", "dump " + dumps[0].string(),
        scene.Tap("/MenuView/Content/Buttons/PlayButton"), "frames 4", "dump " + dumps[1].string(),
        "key Escape", "frames 4",
        scene.Tap("/MenuView/Content/Buttons/HistoryButton"), "frames 4", "dump " + dumps[2].string(),
        "key Escape", "frames 4",
        scene.Tap("/MenuView/Content/Buttons/OptionsButton"), "frames 4", "dump " + dumps[3].string(),
        "key Escape", "frames 4",
        scene.Tap("/MenuView/Content/Buttons/PlayButton"), "frames 4",
        scene.Tap("/DifficultySelectionView/Content/DifficultPanel"), "frames 40", "dump " + dumps[4].string(),
        scene.Tap("/Header/HelpButton"), "frames 4", "dump " + dumps[5].string(),
    });
    arguments = window;
    arguments.insert(arguments.end(), {"--replay", replay.string()});
    ASSERT_EQ(RunGame(game, Headless(data, arguments), LogFile()).ExitCode, 0) << Log();

    // The window of 540 x 960 less 80 pixels at the top and 60 at the bottom: 820 high, from y 80
    // to y 900.
    const PixelRect safe{0.0f, 80.0f, 540.0f, 960.0f - 80.0f - 60.0f};
    for (const fs::path& dump : dumps) {
        SCOPED_TRACE(dump.filename().string());
        const Scene shown(dump);
        int checked = 0;
        for (const auto& object : shown.Objects) {
            // Hidden screens are in every dump and are left out here, as are objects without a
            // rectangle, which RectOf would place at the origin.
            if (!object.value("activeInHierarchy", false) || !object["rect"].is_object()) continue;
            const std::string path = object.value("path", "");
            // The grid scrolls under the header, clipped; the dim behind a popup covers the screen on purpose.
            if (path.find("/FieldScrollRect/Field/") != std::string::npos || path.ends_with("/Dim")) continue;
            // An object counts as text when its first text is not empty; a label that is blank at
            // the moment may lie anywhere.
            const bool text = object.contains("texts") && !object["texts"].empty() &&
                              !object["texts"][0].get<std::string>().empty();
            // What carries neither text nor a button, such as a background, may reach to the
            // window's edges.
            if (!text && !HasComponent(object, "Button")) continue;
            ++checked;
            EXPECT_TRUE(RectOf(object).Inside(safe)) << path << " at y " << RectOf(object).Y << " height "
                                                     << RectOf(object).Height;
        }
        // Keeps the test from passing on nothing: a dump that was not written, or a screen that
        // failed to open, would leave few objects or none to check.
        EXPECT_GT(checked, 3);
    }
}

// A stored record of the first Difficult puzzle with every other word filled in.
void StoreHalfPlayedDifficult(const std::string& gameName, const fs::path& data) {
    // The record is complete and the store closed when this returns, so the game may be started on
    // `data` right after it. An assertion that fails here ends just this function, and the calling
    // test goes on.
    Puzzles puzzles;
    std::unique_ptr<Crossword> crossword = puzzles.Build(Difficulty::Difficult, 1);
    ASSERT_TRUE(crossword);
    std::size_t n = 0;
    for (const auto& question : crossword->Questions) {
        if (n++ % 2 == 1) continue;
        for (LetterCell* cell : question->Word->Cells) cell->PutLetter(cell->CorrectLetter);
    }
    auto store = Engine::SqlitePreferenceStore::OpenForGame(gameName, data);
    const auto [letters, states] = StoredForm(*crossword);
    // The key is built from the puzzle's own Id, so it fits whatever difficulty and number are
    // built above.
    store->SetString("__entity.CrosswordState." + crossword->Id + ".Letters", letters);
    store->SetString("__entity.CrosswordState." + crossword->Id + ".LettersState", states);
    store->Flush();
}

// Not run by default: a half-played Difficult puzzle at every screen shape
// (phones and tablets, portrait and landscape) and once zoomed in, into
// docs/screenshots/shapes.
TEST_P(EndToEnd, DISABLED_WriteShapeScreenshots) {
    const Game& game = GetParam();
    const fs::path shots = fs::path(CW_SCREENSHOTS_DIR) / "shapes";
    fs::create_directories(shots);
    // Each shape gets a folder of its own with a newly written record, so a zoom or layout kept
    // from one picture cannot show in the next.
    for (const std::string size : {"540x960", "1080x2400", "1536x2048", "2048x1536", "1920x1080"}) {
        const fs::path data = Folder.Path / size;
        StoreHalfPlayedDifficult(game.Name, data);
        const fs::path shot = shots / (game.Name + "-" + size + ".png");
        ASSERT_EQ(RunGame(game, Headless(data, {"--window", size, "--difficulty", "Difficult", "--frames", "40",
                                                "--screenshot", shot.string()}),
                          LogFile())
                      .ExitCode,
                  0)
            << Log();
    }
    // The zoom has a separate folder too. It needs a replay, as a pinch can be given only there,
    // while the plain pictures do with --screenshot.
    const fs::path data = Folder.Path / "zoomed";
    StoreHalfPlayedDifficult(game.Name, data);
    const fs::path replay = Folder.Path / "zoom.txt";
    WriteReplay(replay, {"frames 10", "pinch 540 900 3 1.2", "frames 40",
                         "shot " + (shots / (game.Name + "-1080x2400-zoomed.png")).string()});
    ASSERT_EQ(RunGame(game, Headless(data, {"--window", "1080x2400", "--difficulty", "Difficult", "--replay",
                                            replay.string()}),
                      LogFile())
                  .ExitCode,
              0)
        << Log();
}

// Not run by default: the menu, the difficulty selection and the history
// screen of both games in both languages, at 540 x 960 and 1080 x 1920, into
// docs/screenshots/menus. The difficulty selection shows a little progress.
TEST_P(EndToEnd, DISABLED_WriteMenuScreenshots) {
    const Game& game = GetParam();
    const fs::path shots = fs::path(CW_SCREENSHOTS_DIR) / "menus";
    fs::create_directories(shots);
    for (const auto& [language, locale] : {std::pair{"en", "en_US.UTF-8"}, {"de", "de_DE.UTF-8"}}) {
        for (const std::string size : {"540x960", "1080x1920", "1536x2048", "1920x1080"}) {
            // Eight passes for each game, two languages by four sizes, each with its own folder,
            // such as "en540x960". The replays and scene dumps share one path, as each pass
            // overwrites them before use.
            const fs::path data = Folder.Path / (std::string(language) + size);
            {
                auto store = Engine::SqlitePreferenceStore::OpenForGame(game.Name, data);
                // The record is named after the language and repeats that name in its Id. It has
                // to match the locale the game is started in, or the selection would show no
                // progress.
                const std::string progress = std::string("__entity.NumberProgress.") +
                                             (std::string(language) == "de" ? "German" : "English");
                store->SetString(progress + ".Id", std::string(language) == "de" ? "German" : "English");
                store->SetInt(progress + ".EasyNumber", 12);
                store->SetInt(progress + ".NormalNumber", 3);
                store->Flush();
            }
            const fs::path dump = Folder.Path / "menu-shot.json";
            // The scene is dumped anew in each pass, because the size and possibly the language
            // decide where the buttons are.
            ASSERT_EQ(RunGame(game, Headless(data, {"--window", size, "--frames", "4", "--dump-scene", dump.string()}),
                              LogFile(), locale)
                          .ExitCode,
                      0)
                << Log();
            const Scene menu(dump);
            const std::string prefix = (shots / (game.Name + "-" + language + "-" + size + "-")).string();
            const fs::path replay = Folder.Path / "menu-shots.txt";
            WriteReplay(replay, {
                "frames 80", "shot " + prefix + "menu.png",
                menu.Tap("/MenuView/Content/Buttons/PlayButton"), "frames 4", "shot " + prefix + "levels.png",
                "key Escape", "frames 4",
                menu.Tap("/MenuView/Content/Buttons/HistoryButton"), "frames 4", "shot " + prefix + "history.png",
            });
            ASSERT_EQ(RunGame(game, Headless(data, {"--window", size, "--replay", replay.string()}), LogFile(), locale)
                          .ExitCode,
                      0)
                << Log();
        }
    }
}

// The steps that type every answer of `crossword` into the grid: a tap on each
// letter cell and its letter, aimed from `scene`.
std::vector<std::string> TypeEveryAnswer(const Scene& scene, const Crossword& crossword) {
    // Four steps for each cell, so 40 cells make 160 lines. Tapping each cell before its letter
    // means that the result does not depend on where the selection goes after a key. The grid must
    // be fully visible in `scene` and must not scroll meanwhile, as every tap is aimed beforehand.
    std::vector<std::string> steps;
    for (const LetterCell* cell : crossword.GetLetterCells()) {
        steps.push_back(scene.TapCell(cell->X, cell->Y, crossword.Width, crossword.Height));
        steps.push_back("frames 2");
        steps.push_back("key " + cell->CorrectLetter);
        steps.push_back("frames 2");
    }
    return steps;
}

// Solves a whole puzzle through the interface and checks what follows by the sounds, the screens
// and the store. The two games celebrate differently, so most expectations come in two branches.
TEST_P(EndToEnd, SolvingByTypingCelebratesAndMovesOn) {
    const Game& game = GetParam();
    const bool zorvik = game.Name == "ZorvikCrosswords";
    Puzzles puzzles;
    std::unique_ptr<Crossword> first = puzzles.Build(Difficulty::Easy, 1);
    ASSERT_TRUE(first);
    const fs::path data = Folder.Path / "data";
    const fs::path look = Folder.Path / "look.json";
    ASSERT_EQ(RunGame(game, Headless(Folder.Path / "look", {"--difficulty", "Easy", "--frames", "4", "--dump-scene",
                                                            look.string()}),
                      LogFile())
                  .ExitCode,
              0)
        << Log();
    const Scene scene(look);
    std::vector<std::string> steps{"frames 4"};
    const std::vector<std::string> typing = TypeEveryAnswer(scene, *first);
    steps.insert(steps.end(), typing.begin(), typing.end());
    const fs::path solved = Folder.Path / "solved.json", later = Folder.Path / "later.json";
    // Both branches wait 3 seconds between the dumps. That also outlasts the 2 seconds
    // ReviewManager waits by default before it counts a win; with a shorter wait the count checked
    // at the end might not be stored yet.
    if (zorvik) {
        // The solved view: its solved state, a while later its next state, then the next puzzle.
        steps.insert(steps.end(), {"frames 2", "dump " + solved.string(), "wait 3", "dump " + later.string(),
                                   scene.Tap("/CrosswordSolvedView/Content/NextState/Card/NextPuzzleButton"),
                                   "wait 0.6"});
    } else {
        // The solved popup; a letter typed under it changes nothing; the next puzzle after 3 s.
        steps.insert(steps.end(), {"frames 2", "dump " + solved.string(), "key Q", "frames 2",
                                   "key " + OtherLetter(first->GetLetterCells().front()->CorrectLetter), "wait 3",
                                   "dump " + later.string()});
    }
    const fs::path replay = Folder.Path / "solve.txt";
    WriteReplay(replay, steps);
    const fs::path heard = Folder.Path / "audio.txt";
    ASSERT_EQ(RunGame(game, Headless(data, {"--difficulty", "Easy", "--replay", replay.string(), "--audio-log",
                                            heard.string()}),
                      LogFile())
                  .ExitCode,
              0)
        << Log();
    // What was heard: the clips in the order played.
    std::vector<std::string> clips;
    {
        // A line starts with a frame and a clip name. Whatever follows them is skipped, up to 64
        // characters, so that the next read starts at the frame of the next line.
        std::istringstream lines(ReadFile(heard));
        std::string frame, clip;
        while (lines >> frame >> clip) {
            clips.push_back(clip);
            lines.ignore(64, '\n');
        }
    }
    // The index of the first time a clip was played, or clips.size() when it was not. A check that
    // a comes before b thus fails when a is missing but passes when b is, which is why the later
    // clip of a pair is also compared with clips.size().
    auto firstOf = [&](const std::string& clip) {
        return static_cast<std::size_t>(std::find(clips.begin(), clips.end(), clip) - clips.begin());
    };
    if (zorvik) {
        ASSERT_LT(firstOf("sounds/key"), clips.size());
        // The order of the first occurrences: a key, a filled word, the solved puzzle and then the
        // click. Later repeats of a clip do not matter.
        EXPECT_LT(firstOf("sounds/key"), firstOf("sounds/word_filled"));
        EXPECT_LT(firstOf("sounds/word_filled"), firstOf("sounds/crossword_solved"));
        ASSERT_LT(firstOf("sounds/crossword_solved"), clips.size());
        // The tap on the next-puzzle button clicks.
        EXPECT_LT(firstOf("sounds/crossword_solved"), firstOf("sounds/button_click"));
        EXPECT_LT(firstOf("sounds/button_click"), clips.size());
    } else {
        EXPECT_EQ(firstOf("sounds/key"), clips.size()) << "no key sounds in LumethCrosswords";
        EXPECT_LT(firstOf("sounds/crossword_solved"), clips.size());
    }

    const Scene atSolve(solved), afterwards(later);
    // The lambda is called on the spot: it fills the model with the right letters and hands it to
    // StoredForm. The record must equal this even where the replay typed two more letters under
    // the popup.
    const auto [letters, states] = StoredForm(*[&] {
        for (LetterCell* cell : first->GetLetterCells()) cell->PutLetter(cell->CorrectLetter);
        return first.get();
    }());
    if (zorvik) {
        EXPECT_TRUE(ShownIn(atSolve, "/CrosswordSolvedView/Content/SolvedState"));
        EXPECT_FALSE(ShownIn(atSolve, "/CrosswordSolvedView/Content/NextState"));
        EXPECT_TRUE(ShownIn(afterwards, "/CrosswordSolvedView/Content/NextState"));
    } else {
        EXPECT_TRUE(ShownIn(atSolve, "/CrosswordSolvedPopup"));
        // Picks the number out of "Easy · 2 / 50". The dot takes two bytes and a space follows,
        // hence the 3: the dot starts at byte 5, the number at byte 8.
        EXPECT_EQ(afterwards.TextOf("/Header/Title").substr(afterwards.TextOf("/Header/Title").find("\xC2\xB7") + 3, 1),
                  "2");
    }
    const RunResult prefs = RunGame(game, {"--dump-prefs", "--data-dir", data.string()}, LogFile());
    ASSERT_EQ(prefs.ExitCode, 0) << Log();
    const auto stored = ParsePrefs(prefs.Output);
    EXPECT_EQ(stored.count("__entity.NumberProgress.English.EasyNumber") ? stored.at("__entity.NumberProgress.English.EasyNumber")
                                                                        : "?",
              "2");
    // Nothing typed after the solve reached the store.
    EXPECT_EQ(stored.count("__entity.CrosswordState.Easy1.Letters") ? stored.at("__entity.CrosswordState.Easy1.Letters") : "?",
              letters);
    // The win is counted for a review request.
    EXPECT_EQ(stored.count("__entity.ReviewManager.__single.WinsAmount") ? stored.at("__entity.ReviewManager.__single.WinsAmount")
                                                                        : "?",
              "1");
}

// The game is ended by force right after the last letter, before the celebration is over. Opening
// puzzle 2 afterwards shows that moving on does not depend on the celebration running to its end.
TEST_P(EndToEnd, AGameKilledDuringTheCelebrationOpensTheNextPuzzle) {
    const Game& game = GetParam();
    Puzzles puzzles;
    std::unique_ptr<Crossword> first = puzzles.Build(Difficulty::Easy, 1);
    ASSERT_TRUE(first);
    const fs::path data = Folder.Path / "data";
    // Every letter but the last one stored right, as a game does while it is played.
    const std::vector<LetterCell*> cells = first->GetLetterCells();
    // Leaves the last cell empty for the replay to fill. Writing i + 1 on the left avoids size() -
    // 1, which would wrap round for an empty list.
    for (std::size_t i = 0; i + 1 < cells.size(); ++i) cells[i]->PutLetter(cells[i]->CorrectLetter);
    {
        auto store = Engine::SqlitePreferenceStore::OpenForGame(game.Name, data);
        const auto [letters, states] = StoredForm(*first);
        store->SetString("__entity.CrosswordState.Easy1.Letters", letters);
        store->SetString("__entity.CrosswordState.Easy1.LettersState", states);
        store->Flush();
    }
    const fs::path look = Folder.Path / "look.json";
    // Another folder than `data`: just the place of the grid is needed, and the prepared record
    // stays as it was written.
    ASSERT_EQ(RunGame(game, Headless(Folder.Path / "look", {"--difficulty", "Easy", "--frames", "4", "--dump-scene",
                                                            look.string()}),
                      LogFile())
                  .ExitCode,
              0)
        << Log();
    const Scene scene(look);
    const LetterCell* last = cells.back();
    std::vector<std::string> steps{"frames 4", scene.TapCell(last->X, last->Y, first->Width, first->Height), "frames 2",
                                   "key " + last->CorrectLetter};
    const fs::path marker = Folder.Path / "solved.json";
    // Solved: the marker is written, then the game runs on until it is killed.
    steps.insert(steps.end(), {"frames 2", "dump " + marker.string(), "wait 3600"});
    const fs::path replay = Folder.Path / "kill.txt";
    WriteReplay(replay, steps);
    // The shell starts the game in the background and looks for the marker every 0.1 s, 600 times
    // at most, so for about a minute. env replaces itself with the game, so $! is the game's own
    // process. kill -9 leaves it no chance to save on the way out, and wait makes sure it is gone
    // before the data is opened again. The final true hides the status of the killed process.
    std::string command = "env LANGUAGE= LC_ALL= LC_MESSAGES= LANG=en_US.UTF-8 '" + game.Executable +
                          "' --headless --data-dir '" + data.string() + "' --difficulty Easy --replay '" +
                          replay.string() + "' 2>>'" + LogFile().string() + "' & pid=$!; for i in $(seq 600); do [ -f '" +
                          marker.string() + "' ] && break; sleep 0.1; done; kill -9 $pid; wait $pid 2>/dev/null; true";
    ASSERT_EQ(std::system(command.c_str()), 0);
    // Tells a kill after the solve from a game that crashed early or ran out of the minute;
    // without the marker the rest would prove nothing.
    ASSERT_TRUE(fs::exists(marker)) << Log();

    // Started again: the next puzzle, and no skip was counted.
    const fs::path again = Folder.Path / "again.json";
    ASSERT_EQ(RunGame(game, Headless(data, {"--difficulty", "Easy", "--frames", "4", "--dump-scene", again.string()}),
                      LogFile())
                  .ExitCode,
              0)
        << Log();
    const std::string title = Scene(again).TextOf("/Header/Title");
    // Cuts the total off, so "Easy · 2 / 50" is compared as "Easy · 2" and the size of the pool
    // does not matter.
    EXPECT_EQ(title.substr(0, title.find(" / ")), "Easy \xC2\xB7 2");
}

// Changes options by taps, then checks both the stored values and, for the language, their effect
// in the same run and after a restart.
TEST_P(EndToEnd, OptionsAreStoredAndUsed) {
    const Game& game = GetParam();
    const bool zorvik = game.Name == "ZorvikCrosswords";
    const Scene menu = MenuScene();
    const std::string options = "/OptionsView/Content";
    const fs::path data = Folder.Path / "data";
    std::vector<std::string> steps{"frames 4", menu.Tap("/MenuView/Content/Buttons/OptionsButton"), "frames 4",
                                   menu.Tap(options + "/SkipCard/OnToOff"), "frames 2"};
    // The volume slider, pressed a quarter of the way along.
    if (const nlohmann::json* slider = menu.Find(options + "/SoundCard/Volume/Slider")) {
        // A quarter of the way along: a slider at x 100 and 200 wide is tapped at 150. The volume
        // stored has to be within 0.05 of 0.25, which leaves room for the handle and for rounding.
        const auto& r = (*slider)["rect"];
        steps.push_back("tap " + std::to_string(r["x"].get<float>() + r["width"].get<float>() * 0.25f) + " " +
                        std::to_string(r["y"].get<float>() + r["height"].get<float>() * 0.5f));
        steps.push_back("frames 2");
    }
    if (zorvik) {
        steps.insert(steps.end(), {menu.Tap(options + "/StyleCard/ClueStyles/Choice1"), "frames 2",
                                   menu.Tap(options + "/StyleCard/FontStyles/Choice3"), "frames 2"});
    } else {
        steps.insert(steps.end(), {menu.Tap(options + "/LanguageCard/Languages/GermanButton"), "frames 2"});
    }
    const fs::path playing = Folder.Path / "playing.json";
    // These taps are aimed by the English menu even when the language has just been changed to
    // German, so they rely on the buttons keeping their places. The play goes on in the same run,
    // which shows the new language in use without a restart.
    steps.insert(steps.end(), {menu.Tap(options + "/Header/BackButton"), "frames 4",
                               menu.Tap("/MenuView/Content/Buttons/PlayButton"), "frames 4",
                               menu.Tap("/DifficultySelectionView/Content/EasyPanel"), "frames 20",
                               "dump " + playing.string()});
    const fs::path replay = Folder.Path / "options.txt";
    WriteReplay(replay, steps);
    ASSERT_EQ(RunGame(game, Headless(data, {"--replay", replay.string()}), LogFile()).ExitCode, 0) << Log();

    const RunResult prefs = RunGame(game, {"--dump-prefs", "--data-dir", data.string()}, LogFile());
    ASSERT_EQ(prefs.ExitCode, 0) << Log();
    const auto stored = ParsePrefs(prefs.Output);
    // All options are members of one stored GameState record; a member that is not stored gives
    // "?".
    auto value = [&](const std::string& member) {
        const std::string key = "__entity.GameState.__single." + member;
        return stored.count(key) ? stored.at(key) : std::string("?");
    };
    // Truth values are stored as text with a "__bool." prefix, so the comparison is with that text
    // and not with 0 or 1.
    EXPECT_EQ(value("IsSkipCompletedFields"), "__bool.False");
    // Fatal, because std::stof would throw on the "?" of a missing value.
    ASSERT_NE(value("SoundsVolume"), "?");
    EXPECT_NEAR(std::stof(value("SoundsVolume")), 0.25f, 0.05f);
    const Scene scene(playing);
    if (zorvik) {
        // The stored numbers are those in the names of the tapped choices: Choice1 gives 1,
        // Choice3 gives 3.
        EXPECT_EQ(value("ClueStyleOptionNumber"), "1");
        EXPECT_EQ(value("FontStyleOptionNumber"), "3");
    } else {
        EXPECT_EQ(value("WasLanguageChanged"), "__bool.True");
        EXPECT_EQ(value("SelectedLanguage"), "German");
        EXPECT_EQ(scene.TextOf("/Header/Title").substr(0, 6), "Leicht");
        // Started again on an English desktop: still German.
        const Scene again = [&] {
            const fs::path dump = Folder.Path / "again.json";
            EXPECT_EQ(RunGame(game, Headless(data, {"--frames", "4", "--dump-scene", dump.string()}), LogFile()).ExitCode,
                      0);
            return Scene(dump);
        }();
        // RunGame uses the English locale when none is named, so German here can come only from
        // the stored choice.
        EXPECT_EQ(again.TextOf("/MenuView/Content/Buttons/PlayButton/Label"), "Spielen");
    }
}

// Not run by default: the options screens into docs/screenshots/options, and
// every screen of ZorvikCrosswords in its dark look into docs/screenshots/dark.
TEST_P(EndToEnd, DISABLED_WriteOptionsAndDarkScreenshots) {
    const Game& game = GetParam();
    const bool zorvik = game.Name == "ZorvikCrosswords";
    // Two passes: the light one takes the options screen alone, for both games; the dark one takes
    // every screen and is left out for the game that has no dark look.
    for (const bool dark : {false, true}) {
        if (dark && !zorvik) continue;
        const fs::path shots = fs::path(CW_SCREENSHOTS_DIR) / (dark ? "dark" : "options");
        fs::create_directories(shots);
        const std::string prefix = (shots / (game.Name + "-")).string();
        const fs::path data = Folder.Path / (dark ? "dark" : "light");
        {
            // The block closes the store before the first run on this folder. The half-solved
            // puzzle shows in the dark pass, the one that opens the gameplay screen.
            Puzzles puzzles;
            std::unique_ptr<Crossword> crossword = puzzles.Build(Difficulty::Easy, 1);
            std::size_t n = 0;
            for (const auto& question : crossword->Questions)
                if (n++ % 2 == 0)
                    for (LetterCell* cell : question->Word->Cells) cell->PutLetter(cell->CorrectLetter);
            auto store = Engine::SqlitePreferenceStore::OpenForGame(game.Name, data);
            const auto [letters, states] = StoredForm(*crossword);
            store->SetString("__entity.CrosswordState.Easy1.Letters", letters);
            store->SetString("__entity.CrosswordState.Easy1.LettersState", states);
            store->Flush();
        }
        // Shared by the look and the replayed run, so that the taps are aimed in the same window
        // and the same look.
        std::vector<std::string> flags{"--window", "1080x1920"};
        if (dark) flags.push_back("--dark");
        const fs::path dump = Folder.Path / "shots-menu.json";
        std::vector<std::string> look = flags;
        look.insert(look.end(), {"--frames", "4", "--dump-scene", dump.string()});
        ASSERT_EQ(RunGame(game, Headless(data, look), LogFile()).ExitCode, 0) << Log();
        const Scene menu(dump);
        std::vector<std::string> steps{"frames 80"};
        if (dark) steps.push_back("shot " + prefix + "menu.png");
        // Escape brings the menu back after the options, which the dark pass needs for its next
        // taps.
        steps.insert(steps.end(), {menu.Tap("/MenuView/Content/Buttons/OptionsButton"), "frames 4",
                                   "shot " + prefix + "options.png", "key Escape", "frames 4"});
        if (dark)
            steps.insert(steps.end(), {menu.Tap("/MenuView/Content/Buttons/HistoryButton"), "frames 4",
                                       "shot " + prefix + "history.png", "key Escape", "frames 4",
                                       menu.Tap("/MenuView/Content/Buttons/PlayButton"), "frames 4",
                                       "shot " + prefix + "levels.png",
                                       menu.Tap("/DifficultySelectionView/Content/EasyPanel"), "frames 40",
                                       "shot " + prefix + "gameplay.png", menu.Tap("/Header/HelpButton"), "frames 4",
                                       "shot " + prefix + "hints.png"});
        const fs::path replay = Folder.Path / "shots.txt";
        WriteReplay(replay, steps);
        std::vector<std::string> run = flags;
        run.insert(run.end(), {"--replay", replay.string()});
        ASSERT_EQ(RunGame(game, Headless(data, run), LogFile()).ExitCode, 0) << Log();
    }
}

// Not run by default: the solved screens into docs/screenshots/solved. Easy 1
// is stored with all but one letter right; the last one is typed. In
// ZorvikCrosswords: the winning animation on its way and the solved view's two
// states; in LumethCrosswords: a progress popup and the solved popup.
TEST_P(EndToEnd, DISABLED_WriteSolvedScreenshots) {
    const Game& game = GetParam();
    const bool zorvik = game.Name == "ZorvikCrosswords";
    const fs::path shots = fs::path(CW_SCREENSHOTS_DIR) / "solved";
    fs::create_directories(shots);
    const std::string prefix = (shots / (game.Name + "-")).string();
    // Holds copies of the cell's place and letter, because the crossword they come from is gone
    // when the lambda below returns.
    struct Next {
        int X = 0, Y = 0;
        std::string Letter;
    };
    // Letters right up to `upTo` (a cell index), the others empty; the cell to type next.
    auto store = [&](const fs::path& data, std::size_t upTo) {
        // This nests inside the Puzzles declared further down, as the lambda is called while that
        // one exists; it ends first and gives the outer store back.
        Puzzles puzzles;
        std::unique_ptr<Crossword> crossword = puzzles.Build(Difficulty::Easy, 1);
        const std::vector<LetterCell*> cells = crossword->GetLetterCells();
        for (std::size_t i = 0; i < upTo && i < cells.size(); ++i) cells[i]->PutLetter(cells[i]->CorrectLetter);
        auto prefs = Engine::SqlitePreferenceStore::OpenForGame(game.Name, data);
        const auto [letters, states] = StoredForm(*crossword);
        prefs->SetString("__entity.CrosswordState.Easy1.Letters", letters);
        prefs->SetString("__entity.CrosswordState.Easy1.LettersState", states);
        prefs->Flush();
        // Cells 0 to upTo - 1 are filled, so upTo is the next one: with 40 cells and upTo 39 the
        // last cell is left to type. std::min keeps the index in range when upTo is the full
        // count.
        const LetterCell* next = cells[std::min(upTo, cells.size() - 1)];
        return Next{next->X, next->Y, next->CorrectLetter};
    };
    Puzzles puzzles;
    const std::size_t count = puzzles.Build(Difficulty::Easy, 1)->GetLetterCells().size();
    struct Shot {
        std::size_t Filled;
        std::vector<std::string> Steps;
    };
    std::vector<Shot> plan;
    if (zorvik) {
        // Counted by the frame steps from the typed letter, the pictures are taken after 24, 54
        // and 204 frames. They must come in this order, since each view follows the one before it.
        plan.push_back({count - 1, {"frames 24", "shot " + prefix + "winning-animation.png", "frames 30",
                                    "shot " + prefix + "solved-state.png", "frames 150",
                                    "shot " + prefix + "next-state.png"}});
    } else {
        // Multiplies before dividing, because 19 / 100 in whole numbers is 0. With 40 cells 760 /
        // 100 gives 7, plus 1 makes 8 cells filled beforehand, and the ninth is typed in the run.
        plan.push_back({count * 19 / 100 + 1, {"frames 12", "shot " + prefix + "progress-popup.png"}});
        plan.push_back({count - 1, {"frames 12", "shot " + prefix + "solved-popup.png"}});
    }
    int run = 0;
    for (const Shot& shot : plan) {
        const fs::path data = Folder.Path / ("solved" + std::to_string(run));
        // The number goes up here and not in the line above, so that the folder and the dump of
        // one picture share it.
        const fs::path dump = Folder.Path / ("solved" + std::to_string(run++) + ".json");
        // The record has to be written before the look, which already runs on the same folder. The
        // look types nothing, so the cell is still empty for the replay.
        const Next next = store(data, shot.Filled);
        ASSERT_EQ(RunGame(game, Headless(data, {"--window", "1080x1920", "--difficulty", "Easy", "--frames", "4",
                                                "--dump-scene", dump.string()}),
                          LogFile())
                      .ExitCode,
                  0)
            << Log();
        const Scene scene(dump);
        std::unique_ptr<Crossword> crossword = puzzles.Build(Difficulty::Easy, 1);
        // The crossword is built again just for its width and height, which TapCell needs to find
        // the cell.
        std::vector<std::string> steps{"frames 4", scene.TapCell(next.X, next.Y, crossword->Width, crossword->Height),
                                       "frames 40", "key " + next.Letter};
        steps.insert(steps.end(), shot.Steps.begin(), shot.Steps.end());
        const fs::path replay = Folder.Path / "solved.txt";
        WriteReplay(replay, steps);
        ASSERT_EQ(RunGame(game, Headless(data, {"--window", "1080x1920", "--difficulty", "Easy", "--replay",
                                                replay.string()}),
                          LogFile())
                      .ExitCode,
                  0)
            << Log();
    }
}

// Starts each game twice on one data folder that is new at first. Where the popup exists, the
// first start shows it and the second does not, so that having been shown must be stored.
TEST_P(EndToEnd, TheWhatsNewPopupShowsOnceUnderDarkOnAFreshDataFolder) {
    const Game& game = GetParam();
    const bool zorvik = game.Name == "ZorvikCrosswords";
    const fs::path data = Folder.Path / "whats-new";
    const std::string popup = "/NewVersionPopupView/Content";
    for (int run = 1; run <= 2; ++run) {
        const fs::path dump = Folder.Path / ("whats-new-" + std::to_string(run) + ".json");
        ASSERT_EQ(RunGame(game, Headless(data, {"--dark", "--frames", "4", "--dump-scene", dump.string()}), LogFile())
                      .ExitCode,
                  0)
            << Log();
        const Scene scene(dump);
        if (!zorvik) {
            // Here the object must not exist at all, hence Find and not ShownIn, which would
            // report it as missing. The loop still makes both runs, as the count of starts below
            // needs them.
            EXPECT_EQ(scene.Find(popup), nullptr) << "LumethCrosswords has no what's-new popup";
            continue;
        }
        EXPECT_EQ(ShownIn(scene, popup), run == 1) << "run " << run;
        if (run == 1) {
            // The popup has more than one content; a first start in the dark look is expected to
            // choose this one.
            EXPECT_TRUE(ShownIn(scene, popup + "/Card/DisableDarkModeState"));
        }
    }
    const RunResult prefs = RunGame(game, {"--dump-prefs", "--data-dir", data.string()}, LogFile());
    const auto stored = ParsePrefs(prefs.Output);
    if (zorvik) {
        EXPECT_EQ(stored.count("__entity.GameState.__single.WasNewVersionDarkModeShown")
                      ? stored.at("__entity.GameState.__single.WasNewVersionDarkModeShown")
                      : "?",
                  "__bool.True");
    }
    // Both runs reported their start to the analytics file of the data folder, and nothing else was sent.
    const RunResult analytics = RunGame(game, {"--dump-analytics", "--data-dir", data.string()}, LogFile());
    ASSERT_EQ(analytics.ExitCode, 0) << Log();
    std::size_t logins = 0;
    // Counts the places where the text occurs. Searching on from at + 1 leaves the last hit
    // behind, so the loop ends. The result of 2 also means that the --dump-prefs run made in
    // between was not reported as a start.
    for (std::size_t at = analytics.Output.find(R"("name":"login")"); at != std::string::npos;
         at = analytics.Output.find(R"("name":"login")", at + 1))
        ++logins;
    EXPECT_EQ(logins, 2u) << analytics.Output;
}

// Screenshots of the other-apps panels (menu and difficulty selection) and of
// the what's-new popup's two variants, at phone and tablet sizes.
TEST_P(EndToEnd, DISABLED_WriteServicesScreenshots) {
    const Game& game = GetParam();
    const fs::path shots = fs::path(CW_SCREENSHOTS_DIR) / "services";
    fs::create_directories(shots);
    for (const std::string size : {"540x960", "1536x2048"}) {
        const std::string prefix = (shots / (game.Name + "-" + size + "-")).string();
        // The look and the replay of one size use the same folder, while the popup variants below
        // get new ones, since whether the popup appears depends on what is stored.
        const fs::path data = Folder.Path / ("shots-" + size);
        const fs::path dump = Folder.Path / "services-shot.json";
        ASSERT_EQ(RunGame(game, Headless(data, {"--window", size, "--frames", "4", "--dump-scene", dump.string()}),
                          LogFile())
                      .ExitCode,
                  0)
            << Log();
        const Scene menu(dump);
        const fs::path replay = Folder.Path / "services-shots.txt";
        WriteReplay(replay, {"frames 80", "shot " + prefix + "menu.png", menu.Tap("/MenuView/Content/Buttons/PlayButton"),
                             "frames 4", "shot " + prefix + "levels.png"});
        ASSERT_EQ(RunGame(game, Headless(data, {"--window", size, "--replay", replay.string()}), LogFile()).ExitCode, 0)
            << Log();
        // The other game has no what's-new popup, so just its two panel pictures are taken.
        if (game.Name != "ZorvikCrosswords") continue;
        // The dark variant on a fresh start in dark mode; the options variant after a counted session.
        const fs::path dark = Folder.Path / ("shots-dark-" + size);
        // Writes over the previous replay, which has been played by now. The folder is new, so the
        // popup is open from the start and no tap is needed.
        WriteReplay(replay, {"frames 20", "shot " + prefix + "whatsnew-dark.png"});
        ASSERT_EQ(RunGame(game, Headless(dark, {"--window", size, "--dark", "--replay", replay.string()}), LogFile())
                      .ExitCode,
                  0)
            << Log();
        const fs::path light = Folder.Path / ("shots-light-" + size);
        {
            auto store = Engine::SqlitePreferenceStore::OpenForGame(game.Name, light);
            // One counted session makes the start look like that of a player who had the game
            // before, which is what brings up the other variant. It must be in the store before
            // the game starts.
            store->SetInt("__entity.AnalyticsManager.__single.SessionsAmount", 1);
            store->Flush();
        }
        WriteReplay(replay, {"frames 20", "shot " + prefix + "whatsnew-options.png"});
        ASSERT_EQ(RunGame(game, Headless(light, {"--window", size, "--replay", replay.string()}), LogFile()).ExitCode, 0)
            << Log();
    }
}

// Runs each TEST_P above once for both games, with the paths of the executables given by the
// build. Names compared inside the tests must match the ones here, or a game would be checked
// against the other's expectations.
INSTANTIATE_TEST_SUITE_P(Games, EndToEnd,
                         testing::Values(Game{"ZorvikCrosswords", CW_ZORVIK_EXECUTABLE},
                                         Game{"LumethCrosswords", CW_LUMETH_EXECUTABLE}),
                         GameName);

}  // namespace
