// The blocklists match inflected forms and compounds, not only whole words,
// in both languages, and leave harmless words of the allowlist alone.

#include <gtest/gtest.h>

#include "tools/puzzlegen/WordBlocklist.h"

using PuzzleGen::WordBlocklist;

TEST(WordBlocklistTest, MatchesStemsAndCompounds) {
    WordBlocklist en({"shit", "cock", "molest", "semen", "god damn"}, {"peacock"}, false, {"head", "bull", "pea", "hen"});
    const std::pair<const char*, bool> english[] = {
        {"shit", true},      {"Shitty", true},   {"SHITHEAD", true},   {"bullshit", true},  // ending, compound
        {"molester", true},  {"molested", true}, {"peacock", false},   {"cockpit", false},  // allowlist; "pit" no word here
        {"basement", false},                                                                // "semen" inside, not at an end
    };
    for (const auto& [word, blocked] : english) EXPECT_EQ(en.BlocksWord(word), blocked) << word;
    EXPECT_TRUE(en.BlocksText("What the +shitty day"));
    EXPECT_TRUE(en.BlocksText("Oh god damn it"));
    EXPECT_FALSE(en.BlocksText("Bird of +night"));

    WordBlocklist de({"hure", "zigeuner", "sex", "ische"}, {"churer"}, true, {"bombe", "shop"});
    const std::pair<const char*, bool> german[] = {
        {"HUREN", true},     {"Hurenbock", true}, {"ZIGEUNERN", true}, {"Zigeunerschnitzel", true},  // inside compounds
        {"Sexbombe", true},  {"SEXSHOP", true},   {"Sextett", false},  {"Churer", false},
        {"Ische", true},     {"lettische", false}, {"inzwischen", false},  // the adjective suffix after a stem
    };
    for (const auto& [word, blocked] : german) EXPECT_EQ(de.BlocksWord(word), blocked) << word;
}
