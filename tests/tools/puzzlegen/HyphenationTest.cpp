// Line breaks come from Debian's hyphenation patterns (hyphen-en-us,
// hyphen-de): the breaks the old syllable splitter made ("Koralle-ninsel",
// "Fertigung-sanlage", "Unconsciou-sness") are not allowed, the real ones
// are, the German linking s stays on the first part, and English compound
// boundaries count when both parts are words.

#include <gtest/gtest.h>

#include <algorithm>

#include "tools/puzzlegen/Hyphenation.h"

using PuzzleGen::Hyphenation;

// libhyphen keeps a few pattern strings of every file it loads until the
// process ends; they are the library's, not ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libhyphen.so\n"; }

namespace {

bool Allows(const Hyphenation& h, const char* word, int at) {
    const auto points = h.Points(word);
    return std::find(points.begin(), points.end(), at) != points.end();
}

TEST(HyphenationTest, GermanPatternsBreakAtSyllablesAndCompoundBoundaries) {
    Hyphenation de("/usr/share/hyphen/hyph_de_DE.dic");
    EXPECT_TRUE(Allows(de, "Koralleninsel", 8));       // Korallen-insel
    EXPECT_FALSE(Allows(de, "Koralleninsel", 7));      // Koralle-ninsel
    EXPECT_TRUE(Allows(de, "Fertigungsanlage", 10));   // Fertigungs-anlage
    EXPECT_FALSE(Allows(de, "Fertigungsanlage", 9));   // Fertigung-sanlage
    EXPECT_TRUE(Allows(de, "Größenordnung", 6));       // Größen-ordnung: umlauts and ß count as one letter
    EXPECT_FALSE(Allows(de, "Abend", 1));              // never a single letter on the first line
    EXPECT_TRUE(de.Points("Ei").empty());
}

TEST(HyphenationTest, EnglishPatternsAndCompoundBoundaries) {
    Hyphenation plain("/usr/share/hyphen/hyph_en_US.dic");
    EXPECT_FALSE(Allows(plain, "unconsciousness", 10));  // Unconsciou-sness
    EXPECT_TRUE(Allows(plain, "unconsciousness", 11));   // unconscious-ness
    EXPECT_FALSE(Allows(plain, "businessperson", 7));    // Busines-sperson
    EXPECT_FALSE(Allows(plain, "businessperson", 8));    // the patterns alone miss business-person

    Hyphenation withWords("/usr/share/hyphen/hyph_en_US.dic", {"business", "person", "fire", "dog"});
    EXPECT_TRUE(Allows(withWords, "businessperson", 8));
    EXPECT_FALSE(Allows(withWords, "businessperson", 7));
    EXPECT_THROW(Hyphenation("/nonexistent/hyph.dic"), std::runtime_error);
}

}  // namespace
