// The text rules of a clue: giveaways (also three-letter words, spelling
// variants and shared roots) and fragments, in both languages.

#include <gtest/gtest.h>

#include "tools/puzzlegen/ClueRules.h"

using PuzzleGen::ClueRules;

namespace {

struct Case {
    const char* answer;
    const char* clue;
    bool german;
    bool expected;
};

TEST(ClueRulesTest, GiveawaysAreFound) {
    const Case cases[] = {
        {"ATOP", "On, to, or at the top", false, true},  // three-letter clue word inside the answer
        {"AHEM", "Hem", false, true},
        {"ZEHE", "Zeh", true, true},
        {"RUFE", "Ruf", true, true},
        {"COLOUR", "Color", false, true},               // spelling variant
        {"RUNNING", "Runs", false, true},               // shared root
        {"KILOMETER", "tausend +Meter", true, true},    // across a line break
        {"AEHNLICH", "ähnlich +wie", true, true},       // umlaut against the transliterated answer
        {"BAKER", "Bread maker", false, false},         // one letter apart, but no shared root
        {"OWL", "Bird of +night", false, false},
        {"ZAHN", "Kauwerkzeug", true, false},
    };
    for (const auto& c : cases) EXPECT_EQ(ClueRules::GivesAway(c.answer, c.clue, c.german), c.expected) << c.answer << " = " << c.clue;
}

TEST(ClueRulesTest, FragmentsAreFound) {
    const std::pair<const char*, bool> english[] = {
        {"Or relating to", true}, {"The", true},         {"Part of the", true}, {"Dogs and...", true},
        {"Come with", false},     {"Heavenly +being", false}, {"Go to", false},
    };
    for (const auto& [clue, expected] : english) EXPECT_EQ(ClueRules::IsFragment(clue, false), expected) << clue;
    const std::pair<const char*, bool> german[] = {
        {"Neben...", true}, {"das", true}, {"Sie", true}, {"schon", false}, {"Gott der +Liebe", false},
    };
    for (const auto& [clue, expected] : german) EXPECT_EQ(ClueRules::IsFragment(clue, true), expected) << clue;
}

TEST(ClueRulesTest, UnwrapJoinsBrokenWordsAndLines) {
    EXPECT_EQ(ClueRules::Unwrap("Licht-+signal-+anlage"), "Lichtsignalanlage");
    EXPECT_EQ(ClueRules::Unwrap("Bird of +night"), "Bird of night");
    EXPECT_EQ(ClueRules::Transliterate("Größe"), "groesse");
}

}  // namespace
