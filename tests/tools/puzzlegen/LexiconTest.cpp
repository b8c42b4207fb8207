// Reading a lexicon: well-formed lines load, a malformed one names its line.

#include <gtest/gtest.h>

#include <stdexcept>

#include "tools/puzzlegen/Lexicon.h"

using PuzzleGen::Lexicon;

TEST(LexiconTest, LoadsEntriesAndRefusesMalformedLines) {
    auto lex = Lexicon::FromText("# comment\nLION\t1\tS:King of +beasts\tH:Big cat\nCAT\t2\tH:Feline\n", "t.tsv");
    ASSERT_EQ(lex.Entries().size(), 2u);
    int lion = lex.Find("LION");
    ASSERT_GE(lion, 0);
    const auto& e = lex.Entries()[static_cast<std::size_t>(lion)];
    EXPECT_EQ(e.Band, 1);
    ASSERT_EQ(e.Clues.size(), 2u);
    EXPECT_EQ(e.Clues[0].Kind, 'S');
    EXPECT_EQ(e.Clues[0].Text, "King of +beasts");
    EXPECT_EQ(e.Clues[0].Lines, 2);
    EXPECT_EQ(lex.Find("DOG"), -1);

    const char* bad[] = {"lion\t1\tS:x\n", "LION\t7\tS:x\n", "LION\t1\n", "LION\t1\tbig cat\n", "L\t1\tS:x\n"};
    for (const char* text : bad) {
        try {
            Lexicon::FromText(std::string("OK\t1\tS:fine\n") + text, "t.tsv");
            ADD_FAILURE() << "accepted " << text;
        } catch (const std::runtime_error& err) {
            EXPECT_NE(std::string(err.what()).find("t.tsv:2"), std::string::npos) << err.what();
        }
    }
}
