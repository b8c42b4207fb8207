// The filler on a three-by-three block of letters (clue cells above and to
// the left): three across and three down answers that must agree in every
// cell, no word twice.

#include <gtest/gtest.h>

#include <string>

#include "tools/puzzlegen/GridFiller.h"
#include "tools/puzzlegen/GridPattern.h"
#include "tools/puzzlegen/Lexicon.h"
#include "tools/puzzlegen/WordIndex.h"

using namespace PuzzleGen;

namespace {

GridPattern Block() {
    GridPattern pattern(4, 4);
    for (int i = 0; i < 4; ++i) {
        pattern.SetClue(pattern.Index(i, 0), true);
        pattern.SetClue(pattern.Index(0, i), true);
    }
    pattern.Analyze(8);
    return pattern;
}

Lexicon Words(std::initializer_list<const char*> answers) {
    std::string text;
    for (const char* a : answers) text += std::string(a) + "\t1\tE\td:clue\n";
    return Lexicon::FromText(text, "fixture");
}

WordIndex IndexOf(const Lexicon& lexicon) {
    std::vector<std::pair<int, double>> words;
    for (std::size_t i = 0; i < lexicon.Entries().size(); ++i) words.emplace_back(static_cast<int>(i), 0.0);
    return WordIndex(lexicon, std::move(words), 8);
}

TEST(GridFillerTest, FillsTheOneSquareThatFitsAndSeesWhenNoneDoes) {
    const GridPattern pattern = Block();
    ASSERT_EQ(pattern.Runs().size(), 6u);
    // CAB/ORE/WED across, COW/ARE/BED down; the rest are decoys that fit some slots but no square.
    const Lexicon lexicon = Words({"ARE", "BED", "CAB", "COW", "ORE", "WED", "ACE", "BAT", "OAR", "TEN", "WAX", "ZOO"});
    const WordIndex index = IndexOf(lexicon);
    GridFiller filler(pattern, index);
    ASSERT_TRUE(filler.Fill(1000));
    std::string cells(16, '.');
    for (std::size_t r = 0; r < pattern.Runs().size(); ++r) {
        const auto& run = pattern.Runs()[r];
        const std::string& word = index.Word(static_cast<int>(run.Cells.size()), filler.Chosen()[r]);
        for (std::size_t k = 0; k < run.Cells.size(); ++k) {
            char& cell = cells[static_cast<std::size_t>(run.Cells[k])];
            EXPECT_TRUE(cell == '.' || cell == word[k]) << "crossing disagrees at cell " << run.Cells[k];
            cell = word[k];
        }
    }
    EXPECT_EQ(cells.substr(5, 3) + cells.substr(9, 3) + cells.substr(13, 3), "CABOREWED");

    // Without BED no square exists, though every slot still has candidates.
    const Lexicon broken = Words({"ARE", "CAB", "COW", "ORE", "WED", "ACE", "BAT", "OAR", "TEN", "WAX", "ZOO"});
    const WordIndex brokenIndex = IndexOf(broken);
    GridFiller none(pattern, brokenIndex);
    EXPECT_FALSE(none.Fill(1000));
}

}  // namespace
