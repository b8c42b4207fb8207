// Reading a lexicon: well-formed lines load with their level and clue marks,
// a malformed one names its line.

#include <gtest/gtest.h>

#include <stdexcept>

#include "tools/puzzlegen/Lexicon.h"

using Assets::Scripts::Difficulty;
using PuzzleGen::Lexicon;

TEST(LexiconTest, LoadsEntriesAndRefusesMalformedLines) {
    // Fields are parted by tabs: answer, band, a level letter with an optional A for
    // abbreviations, then clues marked "d:" or "i:". The "#" line is skipped and yields no entry.
    auto lex = Lexicon::FromText("# comment\nLION\t1\tE\td:King of +beasts\ti:Big cat\nUFO\t2\tNA\td:Flying +saucer +(abbr.)\n",
                                 "t.tsv");
    ASSERT_EQ(lex.Entries().size(), 2u);
    int lion = lex.Find("LION");
    // Find gives an index, or -1 for an unknown answer, so this check must come before the cast to
    // size_t below.
    ASSERT_GE(lion, 0);
    const auto& e = lex.Entries()[static_cast<std::size_t>(lion)];
    EXPECT_EQ(e.Band, 1);
    EXPECT_EQ(e.Level, Difficulty::Easy);
    EXPECT_FALSE(e.Abbreviation);
    ASSERT_EQ(e.Clues.size(), 2u);
    EXPECT_TRUE(e.Clues[0].Direct());
    EXPECT_FALSE(e.Clues[1].Direct());
    EXPECT_EQ(e.Clues[0].Text, "King of +beasts");
    // The "+" stays in the text and marks a line break, so one "+" makes two lines.
    EXPECT_EQ(e.Clues[0].Lines, 2);
    const auto& ufo = lex.Entries()[static_cast<std::size_t>(lex.Find("UFO"))];
    EXPECT_EQ(ufo.Level, Difficulty::Normal);
    EXPECT_TRUE(ufo.Abbreviation);
    EXPECT_EQ(lex.Find("DOG"), -1);

    // Among the breaches are a lower-case answer, band 7, no clue at all, a clue without its mark
    // and an answer of one letter.
    const char* bad[] = {"lion\t1\tE\td:x\n",  "LION\t7\tE\td:x\n", "LION\t1\tE\n",       "LION\t1\tE\tbig cat\n",
                         "L\t1\tE\td:x\n",     "LION\t1\tX\td:x\n", "LION\t1\tEA\td:x\n", "LION\t1\tN\tS:x\n"};
    for (const char* text : bad) {
        try {
            Lexicon::FromText(std::string("OK\t1\tE\td:fine\n") + text, "t.tsv");
            ADD_FAILURE() << "accepted " << text;
        } catch (const std::runtime_error& err) {
            EXPECT_NE(std::string(err.what()).find("t.tsv:2"), std::string::npos) << err.what();
        }
    }
}
