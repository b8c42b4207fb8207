#include "platform/ui/TextLayout.h"

#include <gtest/gtest.h>

#include "platform/ui/FixedAdvanceTextMeasurer.h"

namespace Engine {
namespace {

// Advance 0.5 x size per code point, line height 1 x size: at size 10 a letter is 5 wide.
FixedAdvanceTextMeasurer Measurer(0.5f, 1.0f);

std::vector<std::string> Texts(const TextLayoutResult& result) {
    std::vector<std::string> lines;
    for (const auto& line : result.Lines) lines.push_back(line.Text);
    return lines;
}

TEST(TextLayout, BreaksLines) {
    struct Case {
        const char* Text;
        bool Wrap;
        float Width;
        std::vector<std::string> Lines;
    };
    const Case cases[] = {
        {"one two three", true, 40, {"one two", "three"}},   // "one two" = 35
        {"one two three", true, 200, {"one two three"}},
        {"one two three", false, 20, {"one two three"}},
        {"a\nb c", true, 200, {"a", "b c"}},
        {"line\n\nend", true, 200, {"line", "", "end"}},
        {"abcdefghij", true, 20, {"abcd", "efgh", "ij"}},     // a long word breaks between letters
        {"xy abcdefghij", true, 20, {"xy", "abcd", "efgh", "ij"}},
        {"\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F", true, 10, {"\xC3\xA4\xC3\xB6", "\xC3\xBC\xC3\x9F"}},  // never splits a code point
        {"", true, 100, {""}},
    };
    for (const auto& c : cases) {
        TextSettings settings;
        settings.FontSize = 10;
        settings.Wrap = c.Wrap;
        auto result = TextLayout::Compute(Measurer, c.Text, settings, c.Width, 1000);
        EXPECT_EQ(Texts(result), c.Lines) << c.Text << " in " << c.Width;
    }
}

TEST(TextLayout, BestFitPicksLargestSizeThatFits) {
    TextSettings settings;
    settings.BestFit = true;
    settings.MinSize = 10;
    settings.MaxSize = 100;
    // "ABCD" is 2 x size wide: fits 100 wide up to size 50 (larger sizes would split the word).
    auto wide = TextLayout::Compute(Measurer, "ABCD", settings, 100, 1000);
    EXPECT_EQ(wide.Size, 50);
    EXPECT_TRUE(wide.Fits);
    // Height-bound: one line at most 30 high.
    auto low = TextLayout::Compute(Measurer, "ABCD", settings, 1000, 30);
    EXPECT_EQ(low.Size, 30);
    // Wrapping lets two words use two lines: "AB CD" in 40 x 60 at size 30 is two lines of 30 high.
    auto twoLines = TextLayout::Compute(Measurer, "AB CD", settings, 40, 60);
    EXPECT_EQ(twoLines.Size, 30);
    EXPECT_EQ(Texts(twoLines), (std::vector<std::string>{"AB", "CD"}));
    // Nothing fits: the minimum, marked as not fitting.
    auto none = TextLayout::Compute(Measurer, "ABCDEFGHIJ", settings, 10, 5);
    EXPECT_EQ(none.Size, 10);
    EXPECT_FALSE(none.Fits);
    // Without best fit the font size is used as it is.
    settings.BestFit = false;
    settings.FontSize = 77;
    EXPECT_EQ(TextLayout::Compute(Measurer, "ABCD", settings, 10, 10).Size, 77);
}

TEST(TextLayout, HeightCountsLineSpacingBetweenLines) {
    TextSettings settings;
    settings.FontSize = 10;
    settings.LineSpacing = 1.5f;
    auto result = TextLayout::Compute(Measurer, "a\nb\nc", settings, 100, 100);
    EXPECT_FLOAT_EQ(result.LineHeight, 15.0f);
    EXPECT_FLOAT_EQ(result.Height, 10.0f + 2 * 15.0f);
}

}  // namespace
}  // namespace Engine
