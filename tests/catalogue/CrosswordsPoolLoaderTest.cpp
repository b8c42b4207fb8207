// Reading puzzle pools: sound records come in, bad ones are refused with a
// message naming the file, the record and the fault.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "catalogue/CrosswordsPoolLoader.h"
#include "model/Crossword.h"
#include "model/CrosswordDataValidator.h"
#include "tests/model/MemoryStoreScope.h"
#include "tests/support/LogCapture.h"

namespace {

using nlohmann::json;
using Assets::Scripts::CrosswordsPool;
using Assets::Scripts::CrosswordsPoolLoader;
using Assets::Scripts::Difficulty;
using Assets::Scripts::CrosswordModel::Crossword;
using Assets::Scripts::CrosswordModel::QuestionDirection;

// Built from the source directory that the build passes in, so the tests find their files from any
// working directory.
const std::string Fixtures = std::string(CW_SOURCE_DIR) + "/tests/catalogue/fixtures/";

// One clue as it stands in a pool file, with coordinates counted from 1. The direction is plain
// text and not the enum, so that a case can put in a name the loader doesn't know. nlohmann::json
// turns a brace list made up of pairs with a string in front into an object.
json Q(int x, int y, const char* text, const char* answer, const char* direction) {
    return {{"X", x}, {"Y", y}, {"Question", text}, {"Answer", answer}, {"Direction", direction}};
}

// A sound 3x3 record: three rows across and the middle column down.
json Small(const char* difficulty, int number) {
    // The clue cells fill column 1 and the answers the other six cells. "ACE" starts to the right
    // of (1,1) and runs down column 2, crossing the first letters of AB, CD and EF, so changing
    // one of these letters alone makes the record unsound.
    return {{"Number", number},
            {"Difficulty", difficulty},
            {"Width", 3},
            {"Height", 3},
            {"Questions",
             {Q(1, 1, "First", "AB", "Right"), Q(1, 1, "Column", "ACE", "RightDown"), Q(1, 2, "Second", "CD", "Right"),
              Q(1, 3, "Third", "EF", "Right")}}};
}

// A sound 5x5 record with all six directions and three two-clue cells:
//   # A # D #
//   B C D E F
//   # G H I J
//   K L M N O
//   # P Q R S
json Sample(const char* difficulty, int number) {
    // The first part of a two-part direction says where the answer starts and the second where it
    // runs: RightDown from (1,1) starts at (2,1) and goes down, UpRight from (1,5) starts at (1,4)
    // and goes right. A "+" in a clue text begins a new line. Tests refer to these clues by index,
    // so their order matters.
    return {{"Number", number},
            {"Difficulty", difficulty},
            {"Width", 5},
            {"Height", 5},
            {"Questions",
             {Q(1, 1, "Column+two", "ACGLP", "RightDown"), Q(1, 1, "Row two", "BCDEF", "DownRight"),
              Q(3, 1, "Column+three", "DHMQ", "Down"), Q(5, 1, "Column four", "DEINR", "LeftDown"),
              Q(5, 1, "Column five", "FJOS", "Down"), Q(1, 3, "Row+three", "GHIJ", "Right"),
              Q(1, 5, "Row five", "PQRS", "Right"), Q(1, 5, "Row four", "KLMNO", "UpRight")}}};
}

// Returns the text of a whole pool file. The postfix is a json value and not a string, so that a
// test can pass one of the wrong type, such as 7.
std::string Pool(const json& crosswords, const json& postfix = "_t") {
    return json{{"IdPostfix", postfix}, {"Crosswords", crosswords}}.dump();
}

// Building a Crossword looks up its stored letters, so the tests run on an in-memory store. The
// log capture lets a test announce the errors it provokes and look them up afterwards.
class CrosswordsPoolLoaderTest : public ::testing::Test {
protected:
    Tests::MemoryStoreScope store;
    Engine::Testing::LogCapture log;
};

// A sound pool is read without a single fault, with its records and clues in file order and each
// field in its place.
TEST_F(CrosswordsPoolLoaderTest, ASoundPoolLoadsEveryRecord) {
    std::vector<std::string> faults;
    const CrosswordsPool pool = CrosswordsPoolLoader::LoadFile(Fixtures + "small_pool.json", &faults);
    EXPECT_TRUE(faults.empty()) << (faults.empty() ? "" : faults.front());
    EXPECT_EQ(pool.IdPostfix, "_xx");
    ASSERT_EQ(pool.Crosswords.size(), 4u);

    const auto& easy = pool.Crosswords[1];  // file order is kept
    EXPECT_EQ(easy.Difficulty, Difficulty::Easy);
    EXPECT_EQ(easy.Number, 1);
    EXPECT_EQ(easy.Width, 5);
    EXPECT_EQ(easy.Height, 5);
    ASSERT_EQ(easy.Questions.size(), 8u);
    // Clue 3 is checked field by field because its X and Y differ, which would show them swapped,
    // and because its direction is one of the less common ones.
    EXPECT_EQ(easy.Questions[3].X, 5);
    EXPECT_EQ(easy.Questions[3].Y, 1);
    EXPECT_EQ(easy.Questions[3].Question, "Column four");
    EXPECT_EQ(easy.Questions[3].Answer, "DEINR");
    EXPECT_EQ(easy.Questions[3].Direction, QuestionDirection::LeftDown);

    for (const auto& record : pool.Crosswords) {
        Crossword crossword(record, pool.IdPostfix);
        // Cells is indexed by x, then y, both from 1 up to and including the size. Each place must
        // hold a cell, as the loader refuses a record that leaves gaps in the grid.
        for (int x = 1; x <= crossword.Width; ++x)
            for (int y = 1; y <= crossword.Height; ++y) EXPECT_NE(crossword.Cells[x][y], nullptr) << crossword.Id;
    }
}

// Each case spoils a sound record in one way and expects one fault that names the place. The
// neighbours of the bad record must still load.
TEST_F(CrosswordsPoolLoaderTest, EachMalformedRecordIsRefusedWithItsFault) {
    struct Case {
        const char* name;
        // Gets a fresh copy each time, so a change made by one case can't leak into the next.
        std::function<void(json&)> spoil;  // applied to a sound Easy 2
        const char* fault;
    };
    // The expected texts follow from the grid of Sample(). PQRST starts at (2,5), right of its
    // clue, so its fifth letter falls on x = 6 in a grid 5 wide. Width 6 adds a column that no
    // clue or answer reaches, hence five uncovered cells. BXDEF starts at (1,2) and puts X on
    // (2,2), where the column ACGLP has its C.
    const std::vector<Case> cases = {
        {"clue outside", [](json& r) { r["Questions"][2]["X"] = 6; },
         "Questions[2] at (6,1) lies outside the 5x5 grid"},
        {"answer leaves the grid", [](json& r) { r["Questions"][6]["Answer"] = "PQRST"; },
         "Questions[6] has its answer PQRST from (2,5) to (6,5), outside the 5x5 grid"},
        {"cells not covered", [](json& r) { r["Width"] = 6; },
         "5 cells are not covered: (6,1), (6,2), (6,3), (6,4), (6,5)"},
        {"(1,1) not a clue cell",
         [](json& r) {
             // Replaces the whole record: ABC starts above its clue and fills (1,1) to (3,1), and
             // DE fills the rest of row 2. All six cells are covered and no answers clash, so the
             // letter at (1,1) is the only fault.
             r = {{"Number", 2}, {"Difficulty", "Easy"}, {"Width", 3}, {"Height", 2},
                  {"Questions", {Q(1, 2, "Up", "ABC", "UpRight"), Q(1, 2, "Right", "DE", "Right")}}};
         },
         "(1,1) is not a clue cell"},
        {"three clues in a cell",
         [](json& r) {
             // (1,3) takes row two and row four besides its own; (1,1) and (1,5) keep one each.
             r["Questions"] = {Q(1, 1, "Column", "ACGLP", "RightDown"), Q(3, 1, "Col", "DHMQ", "Down"),
                               Q(5, 1, "Col", "DEINR", "LeftDown"),      Q(5, 1, "Col", "FJOS", "Down"),
                               Q(1, 3, "Row", "GHIJ", "Right"),          Q(1, 3, "Row", "BCDEF", "UpRight"),
                               Q(1, 3, "Row", "KLMNO", "DownRight"),     Q(1, 5, "Row", "PQRS", "Right")};
         },
         "the clue cell (1,3) holds 3 clues, at most 2 are allowed"},
        {"too many lines in a two-clue cell", [](json& r) { r["Questions"][0]["Question"] = "a+b+c+d"; },
         "the clue cell (1,1) has 4 lines over 1"},
        {"lines over lines",
         [](json& r) {
             // The message counts lines from top to bottom in the cell and not in list order, so
             // the two lines of Questions[7] come before the three of Questions[6].
             r["Questions"][6]["Question"] = "three+lines+below";  // Right: the bottom clue
             r["Questions"][7]["Question"] = "two+above";          // UpRight: the top clue
         },
         "the clue cell (1,5) has 2 lines over 3"},
        {"crossing answers disagree", [](json& r) { r["Questions"][1]["Answer"] = "BXDEF"; },
         "Questions[1] puts 'X' at (2,2) where a crossing answer has 'C'"},
        {"answer through a clue cell",
         [](json& r) {
             // The answer XY runs down from (1,1) through (1,2) and (1,3), which are both clue
             // cells. The message names the first one it meets.
             r = {{"Number", 2}, {"Difficulty", "Easy"}, {"Width", 3}, {"Height", 3},
                  {"Questions",
                   {Q(1, 1, "A", "AB", "Right"), Q(1, 1, "B", "XY", "Down"), Q(1, 2, "C", "CD", "Right"),
                    Q(1, 3, "D", "EF", "Right")}}};
         },
         "an answer runs through the clue cell (1,2)"},
        {"two answers across one cell", [](json& r) { r["Questions"].push_back(Q(1, 3, "Again", "KLMNO", "DownRight")); },
         "Questions[8] and Questions[7] both run horizontally through (1,4)"},
        {"lower-case answer", [](json& r) { r["Questions"][6]["Answer"] = "PQRs"; },
         "Questions[6] has the answer \"PQRs\", not 2 or more capital letters A-Z"},
        {"one-letter answer", [](json& r) { r["Questions"][6]["Answer"] = "P"; },
         "Questions[6] has the answer \"P\", not 2 or more capital letters A-Z"},
        {"umlaut", [](json& r) { r["Questions"][6]["Answer"] = "P\xC3\x84RS"; }, "not 2 or more capital letters A-Z"},
        {"empty clue text", [](json& r) { r["Questions"][2]["Question"] = ""; }, "Questions[2] has an empty clue text"},
        {"unknown direction", [](json& r) { r["Questions"][2]["Direction"] = "Left"; },
         "Questions[2]: Direction \"Left\" is not one of Right, UpRight, DownRight, Down, RightDown, LeftDown"},
        {"direction as a number", [](json& r) { r["Questions"][2]["Direction"] = 3; },
         "Questions[2]: Direction is 3, not a string"},
        {"unknown difficulty", [](json& r) { r["Difficulty"] = "Hard"; },
         "Difficulty \"Hard\" is not one of Easy, Normal, Difficult"},
        {"missing answer", [](json& r) { r["Questions"][4].erase("Answer"); }, "Questions[4]: Answer is missing"},
        {"size as text", [](json& r) { r["Width"] = "5"; }, "Width is \"5\", not a 32-bit whole number"},
        {"size out of range", [](json& r) { r["Height"] = 5000000000LL; },
         "Height is 5000000000, not a 32-bit whole number"},
        {"no grid", [](json& r) { r["Width"] = 0; }, "grid size 0x5 is outside 1x1..64x64"},
        {"huge grid", [](json& r) { r["Width"] = 100000; }, "grid size 100000x5 is outside 1x1..64x64"},
        {"questions not a list", [](json& r) { r["Questions"] = "none"; }, "Questions is not a list"},
        {"clue not an object", [](json& r) { r["Questions"][0] = 7; }, "Questions[0]: not an object"},
    };
    for (const Case& c : cases) {
        // The spoiled record is Easy 2 and no later Easy follows it, so refusing it opens no gap
        // and brings no second message about missing numbers.
        json bad = Sample("Easy", 2);
        c.spoil(bad);
        // Emptied for each case, so that the log check below can't be met by a message from an
        // earlier one.
        log.Clear();
        log.ExpectError("CrosswordsPool. spoiled.json: ");
        std::vector<std::string> faults;
        const CrosswordsPool pool =
            CrosswordsPoolLoader::Parse(Pool({Small("Easy", 1), bad, Small("Normal", 1)}), "spoiled.json", &faults);

        ASSERT_EQ(faults.size(), 1u) << c.name;
        const std::string& message = faults.front();
        // rfind with position 0 tests for a prefix. The prefix stops at the index because some
        // cases spoil the difficulty itself, so the label after it can't be the same for all of
        // them.
        EXPECT_EQ(message.rfind("CrosswordsPool. spoiled.json: Crosswords[1]", 0), 0u) << c.name << ": " << message;
        EXPECT_NE(message.find(" refused: "), std::string::npos) << c.name << ": " << message;
        EXPECT_NE(message.find(c.fault), std::string::npos) << c.name << ": " << message;
        // The message must reach the error log as well as the caller's list, in the same words.
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, message)) << c.name;
        // The rest of the pool stays usable.
        ASSERT_EQ(pool.Crosswords.size(), 2u) << c.name;
        // Shows that the two records left are the neighbours, in their old order, and not the
        // spoiled one.
        EXPECT_EQ(pool.Crosswords[0].Difficulty, Difficulty::Easy);
        EXPECT_EQ(pool.Crosswords[1].Difficulty, Difficulty::Normal);
        EXPECT_EQ(pool.IdPostfix, "_t");
    }
}

// Compares a complete message, where the table above looks only for parts: file, index, difficulty
// with number in brackets, the fault and the closing full stop.
TEST_F(CrosswordsPoolLoaderTest, TheRecordIsNamedByIndexDifficultyAndNumber) {
    log.ExpectError("CrosswordsPool. english.json: ");
    json bad = Sample("Normal", 2);
    bad["Questions"][1]["Answer"] = "BXDEF";
    std::vector<std::string> faults;
    CrosswordsPoolLoader::Parse(Pool({Small("Normal", 1), bad}), "english.json", &faults);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0],
              "CrosswordsPool. english.json: Crosswords[1] (Normal 2) refused: Questions[1] puts 'X' at (2,2) where a "
              "crossing answer has 'C'.");
}

// Players advance by number, so each difficulty must run 1, 2, 3 and on without a hole. Records
// with faults of their own drop out first, and the gap this leaves then takes the later numbers of
// that difficulty with it.
TEST_F(CrosswordsPoolLoaderTest, NumbersRunFromOneWithoutGapsPerDifficulty) {
    log.ExpectError("CrosswordsPool. gaps.json: ");
    json badEasy2 = Small("Easy", 2);
    // The small e is a fault of the record itself, so Easy 2 is refused on its own account and
    // Easy 3 and 4 because of it.
    badEasy2["Questions"][1]["Answer"] = "ACe";
    // Of eight records three stay. Normal 2 before Normal 1 is fine since the numbers are judged
    // as a set, and of two equal numbers the one listed first wins. Difficult has no 1, so its run
    // ends at 0 and nothing of it is kept.
    const std::string text = Pool({
        Small("Easy", 1),      // [0] kept
        badEasy2,              // [1] refused: its own fault
        Small("Easy", 3),      // [2] refused: after the gap at Easy 2
        Small("Normal", 2),    // [3] kept
        Small("Normal", 1),    // [4] kept (order in the file does not matter)
        Small("Normal", 1),    // [5] refused: a second Normal 1
        Small("Difficult", 2), // [6] refused: there is no Difficult 1
        Small("Easy", 4),      // [7] refused: after the gap at Easy 2
    });
    std::vector<std::string> faults;
    const CrosswordsPool pool = CrosswordsPoolLoader::Parse(text, "gaps.json", &faults);

    std::vector<std::string> kept;
    for (const auto& record : pool.Crosswords)
        kept.push_back(Engine::EnumToString(record.Difficulty) + std::to_string(record.Number));
    // Kept records stay in file order and aren't sorted by number, so Normal2 comes before
    // Normal1.
    EXPECT_EQ(kept, (std::vector<std::string>{"Easy1", "Normal2", "Normal1"}));

    // Five records are refused but only four messages come out: repeats are summed up in one
    // message, and gaps in one per difficulty, so Easy 3 and Easy 4 share theirs.
    const std::vector<std::string> expected = {
        "CrosswordsPool. gaps.json: Crosswords[1] (Easy 2) refused: Questions[1] has the answer \"ACe\", not 2 or "
        "more capital letters A-Z.",
        "CrosswordsPool. gaps.json: 1 record refused for repeating a difficulty and number listed before (the "
        "first: Crosswords[5] (Normal 1) repeats Normal 1 of Crosswords[4]).",
        "CrosswordsPool. gaps.json: 2 Easy records refused (the first: Crosswords[2] (Easy 3)): Easy 2 is missing, "
        "so the numbers of Easy end at 1.",
        "CrosswordsPool. gaps.json: 1 Difficult record refused (the first: Crosswords[6] (Difficult 2)): Difficult 1 "
        "is missing, so the numbers of Difficult end at 0.",
    };
    // Equal counts together with each expected text being found mean the same set of messages, in
    // whatever order the loader reports them.
    ASSERT_EQ(faults.size(), expected.size()) << ::testing::PrintToString(faults);
    for (const auto& message : expected)
        EXPECT_NE(std::find(faults.begin(), faults.end(), message), faults.end()) << message;
}

// A fault in the frame of the file, unlike one in a record, costs the whole pool. The caller gets
// an empty pool and one message, not an exception.
TEST_F(CrosswordsPoolLoaderTest, AFileThatCannotServeGivesAnEmptyPool) {
    log.ExpectError("CrosswordsPool. broken.json: ");
    log.ExpectError("missing.json: cannot be opened, no puzzles loaded.");
    struct Case {
        const char* name;
        std::string text;
        const char* fault;
    };
    // Two of the cases hold a sound Easy 1 and must still end up empty, because the postfix is
    // part of every Id. In the last case the inner braces make an object with the key "a", which
    // is valid JSON but no list.
    const std::vector<Case> cases = {
        {"not JSON", "{\"IdPostfix\": \"\", \"Crosswords\": [", "not readable as JSON"},
        {"a list", "[]", "the pool is not a JSON object"},
        {"no postfix", json{{"Crosswords", json::array({Small("Easy", 1)})}}.dump(), "IdPostfix is missing"},
        {"postfix not text", Pool({Small("Easy", 1)}, 7), "IdPostfix is 7, not a string"},
        {"no list", json{{"IdPostfix", ""}}.dump(), "Crosswords is missing"},
        {"list not a list", json{{"IdPostfix", ""}, {"Crosswords", {{"a", 1}}}}.dump(), "Crosswords is not a list"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> faults;
        const CrosswordsPool pool = CrosswordsPoolLoader::Parse(c.text, "broken.json", &faults);
        EXPECT_TRUE(pool.Crosswords.empty()) << c.name;
        // One message for the whole file, even if there are records that could have been reported
        // one by one.
        ASSERT_EQ(faults.size(), 1u) << c.name;
        EXPECT_EQ(faults[0].rfind("CrosswordsPool. broken.json: ", 0), 0u) << faults[0];
        EXPECT_NE(faults[0].find(c.fault), std::string::npos) << faults[0];
        EXPECT_NE(faults[0].find("no puzzles loaded"), std::string::npos) << faults[0];
    }

    std::vector<std::string> faults;
    // A file that can't be opened ends the same way as one that can't be read: an empty pool and a
    // single message.
    EXPECT_TRUE(CrosswordsPoolLoader::LoadFile(Fixtures + "missing.json", &faults).Crosswords.empty());
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("missing.json: cannot be opened"), std::string::npos) << faults[0];
}

// A file built to be costly is refused fast, with a short message, and never
// recursed through: deep nesting, sheer size, endless clues, endless repeats.
TEST_F(CrosswordsPoolLoaderTest, BoundsRefuseCostlyFilesWithShortMessages) {
    log.ExpectError("CrosswordsPool. costly.json: ");
    // The brackets are balanced and the text is valid JSON, so its depth is the only thing wrong
    // with it. A parser that calls itself for each level could run out of stack here.
    const std::string deep = R"({"IdPostfix": "", "Crosswords": [{"Number": )" + std::string(200000, '[') +
                             std::string(200000, ']') + "}]}";
    // 1 << 20 is 1,048,576 characters, in a record that is sound otherwise. The message may give
    // the limit but must not quote the text.
    json longClue = Small("Easy", 1);
    longClue["Questions"][0]["Question"] = std::string(1 << 20, 'x');
    // Wrong values such as "5" are quoted in messages, but quoting this one would take over
    // 250,000 characters, so the message says only that it is a list.
    json wideValue = Small("Easy", 1);
    wideValue["Number"] = json::array();
    for (int i = 0; i < 5000; ++i) wideValue["Number"].push_back({{"k", std::string(50, 'v')}});
    // 501 copies of Easy 1 in all: the first is kept, and the other 500 must fit into one message.
    json repeats = json::array({Small("Easy", 1)});
    for (int i = 0; i < 500; ++i) repeats.push_back(Small("Easy", 1));
    json many = json::array();
    // Numbered from 1 without a gap, so the numbering rule refuses nothing and the cut after
    // MaxRecords is the only cause of the five missing records.
    for (std::size_t i = 0; i < CrosswordsPoolLoader::MaxRecords + 5; ++i)
        many.push_back(Small("Easy", static_cast<int>(i) + 1));
    json manyBad = json::array();
    // Each record has a fault of its own, so without a limit this file would give 100 messages.
    for (int i = 0; i < 100; ++i) manyBad.push_back({{"Number", "one"}});

    struct Case {
        const char* name;
        std::string text;
        const char* fault;
        // The number of messages expected, which checks that they are summed up and don't grow
        // with the file.
        std::size_t faults;
        std::size_t kept;
    };
    // Each text must stay within the bounds it isn't meant to test, or another message would come
    // first. The blank text is just one byte over MaxFileBytes. Of the 100 bad records 80 are only
    // counted, so 20 are reported singly and one more message sums up the rest: 21 in all.
    const std::vector<Case> cases = {
        {"nested 200,000 deep", deep, "nested deeper than 8 levels, no puzzles loaded", 1, 0},
        {"larger than the bound", std::string(CrosswordsPoolLoader::MaxFileBytes + 1, ' '), "more than", 1, 0},
        {"a clue of 1 MB", Pool(json::array({longClue})), "is longer than 188 bytes", 1, 0},
        {"a large value where a number belongs", Pool(json::array({wideValue})), "Number is a list, not a 32-bit whole number", 1, 0},
        {"500 repeats", Pool(repeats), "500 records refused for repeating", 1, 1},
        {"too many records", Pool(many), "only the first 3000 are read", 1, CrosswordsPoolLoader::MaxRecords},
        {"100 bad records", Pool(manyBad), "and 80 more records refused", CrosswordsPoolLoader::MaxReportedRecords + 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> faults;
        const CrosswordsPool pool = CrosswordsPoolLoader::Parse(c.text, "costly.json", &faults);
        EXPECT_EQ(pool.Crosswords.size(), c.kept);
        ASSERT_EQ(faults.size(), c.faults);
        // Searches all messages, because with 100 bad records the summing-up is only one of many.
        EXPECT_TRUE(std::any_of(faults.begin(), faults.end(),
                                [&](const std::string& f) { return f.find(c.fault) != std::string::npos; }))
            << faults.front().substr(0, 300);
        // Holds for each message and not just the expected one. The failure output is cut to 300
        // characters too, so a message that is far too long doesn't flood the test log.
        for (const std::string& fault : faults) EXPECT_LT(fault.size(), 300u) << fault.substr(0, 300);
    }
}

// Runs the puzzle files of the game itself through the loader, so a mistake made while editing
// them shows up here and not as a puzzle missing from the game.
TEST_F(CrosswordsPoolLoaderTest, ShippedPoolsLoadWithoutRefusals) {
    struct Case {
        const char* file;
        const char* postfix;
    };
    for (const Case& c : {Case{"english.json", ""}, Case{"german.json", "_de"}}) {
        std::vector<std::string> faults;
        const CrosswordsPool pool =
            CrosswordsPoolLoader::LoadFile(std::string(CW_SOURCE_DIR) + "/assets/puzzles/" + c.file, &faults);
        EXPECT_TRUE(faults.empty()) << c.file << ": " << faults.size() << " refusals, first: " << (faults.empty() ? "" : faults.front());
        // The postfix keeps the Ids of the languages apart, "Easy1" against "Easy1_de". Saved
        // letters are stored under the Id, so after a change of postfix they would be looked for
        // under another key.
        EXPECT_EQ(pool.IdPostfix, c.postfix) << c.file;
        // An empty difficulty causes no refusal, so it has to be checked separately.
        for (Difficulty difficulty : {Difficulty::Easy, Difficulty::Normal, Difficulty::Difficult})
            EXPECT_TRUE(std::any_of(pool.Crosswords.begin(), pool.Crosswords.end(),
                                    [&](const auto& record) { return record.Difficulty == difficulty; }))
                << c.file << " has no " << Engine::EnumToString(difficulty);
        // Builds each record the way the game does, which checks that what the loader accepts can
        // also be turned into a Crossword.
        for (const auto& record : pool.Crosswords) EXPECT_NO_THROW(Crossword(record, pool.IdPostfix));
    }
}

}  // namespace
