// Reading the stored editorial decisions: verdicts with the abbreviation
// flag, clue marks split at the last "=", editors' own clues, and a malformed
// line named by file and line.

#include <gtest/gtest.h>

#include <stdexcept>

#include "tools/puzzlegen/EditorialDecisions.h"

using PuzzleGen::EditorialDecisions;

TEST(EditorialDecisionsTest, ReadsVerdictsAndMarks) {
    auto d = EditorialDecisions::FromText(
        "AHEM\teasy\t\tHem=x:giveaway\tThroat clearing=d\n"
        "DOPE\treject\tunsafe\tPot=x:unsafe\n"
        "UFO\tnormal,abbr\t\tFlying saucer=d\n"
        "EQUAL\tnormal\t\tA=B=i\n"
        "BELLEN\teasy\t\tKläffen=x:wrong\tkläffen=d\n"
        "#DONE\n",
        "en-1.tsv");
    EXPECT_EQ(d.Size(), 5u);
    ASSERT_NE(d.Find("AHEM"), nullptr);
    EXPECT_EQ(d.Find("AHEM")->Level, EditorialDecisions::Verdict::Easy);
    EXPECT_EQ(d.Mark("AHEM", "Hem"), 'x');
    EXPECT_EQ(d.Mark("AHEM", "throat clearing"), 'd');  // the first letter's case does not matter
    EXPECT_EQ(d.Mark("BELLEN", "kläffen"), 'd');         // ... unless both spellings were decided
    EXPECT_EQ(d.Mark("BELLEN", "Kläffen"), 'x');
    EXPECT_EQ(d.Find("DOPE")->Level, EditorialDecisions::Verdict::Reject);
    EXPECT_EQ(d.Find("DOPE")->Reason, "unsafe");
    EXPECT_TRUE(d.Find("UFO")->Abbreviation);
    EXPECT_EQ(d.Mark("EQUAL", "A=B"), 'i');
    EXPECT_EQ(d.Mark("UFO", "Alien craft"), 0);
    EXPECT_EQ(d.Find("LION"), nullptr);

    const char* bad[] = {"LION\tsometimes\t\tCat=d\n", "LION\teasy\t\tCat\n", "LION\teasy\t\tCat=q\n",
                         "LION\teasy,rare\t\tCat=d\n", "LION\teasy\n"};
    for (const char* line : bad) {
        try {
            EditorialDecisions::FromText(std::string("OK\teasy\t\tFine=d\n") + line, "de-2.tsv");
            ADD_FAILURE() << "accepted " << line;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("de-2.tsv:2"), std::string::npos) << e.what();
        }
    }
}
