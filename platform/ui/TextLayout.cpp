/*
 * Splits text into measured lines and searches for a font size at which they fit the box. Compute
 * lays out the whole text once for each size it tries, through BreakLines, which hands words wider
 * than the box to BreakWord. Widths and heights come from the measurer passed in, and nothing is
 * kept between calls.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float Slack = 0.01f;  // measuring noise allowed at the box edges

std::size_t NextCodePoint(std::string_view text, std::size_t at) {
    // Steps over UTF-8 continuation bytes (10xxxxxx), so a cut never falls inside an encoded
    // character: a two-byte letter at 0 moves on to 2.
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    return at;
}

void BreakWord(ITextMeasurer& measurer, std::string_view word, FontFace face, int size, float boxWidth,
               std::vector<TextLine>& lines, std::string& current) {
    // `current` is empty on entry; the word is wider than the box.
    std::size_t start = 0;
    while (start < word.size()) {
        // Each piece takes at least one code point, even one wider than the box. Otherwise start
        // would not advance and the loop would never end.
        std::size_t end = NextCodePoint(word, start);
        while (end < word.size()) {
            std::size_t next = NextCodePoint(word, end);
            if (measurer.LineWidth(face, size, word.substr(start, next - start)) > boxWidth + Slack) break;
            end = next;
        }
        std::string_view piece = word.substr(start, end - start);
        // Full pieces become lines at once. The tail stays in current, so the next word can still
        // join it on the same line.
        if (end < word.size()) {
            lines.push_back({std::string(piece), measurer.LineWidth(face, size, piece)});
        } else {
            current = std::string(piece);
        }
        start = end;
    }
}

}  // namespace

std::vector<TextLine> TextLayout::BreakLines(ITextMeasurer& measurer, std::string_view text, FontFace face, int size,
                                             bool wrap, float boxWidth, bool* brokeWord) {
    std::vector<TextLine> lines;
    if (brokeWord) *brokeWord = false;
    std::size_t paragraphStart = 0;
    while (true) {
        std::size_t paragraphEnd = text.find('\n', paragraphStart);
        std::string_view paragraph =
            text.substr(paragraphStart, paragraphEnd == std::string_view::npos ? std::string_view::npos
                                                                               : paragraphEnd - paragraphStart);
        // A Windows line end leaves a carriage return before the line feed; it is dropped so that
        // it is neither measured nor drawn.
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
        if (!wrap) {
            lines.push_back({std::string(paragraph), measurer.LineWidth(face, size, paragraph)});
        } else {
            std::string current;
            auto place = [&](std::string_view word) {
                // A single code point cannot be split, so it is placed whole and not reported as
                // broken; its width can still make Fits false.
                if (NextCodePoint(word, 0) < word.size() && measurer.LineWidth(face, size, word) > boxWidth + Slack) {
                    BreakWord(measurer, word, face, size, boxWidth, lines, current);
                    if (brokeWord) *brokeWord = true;
                } else
                    current = std::string(word);
            };
            std::size_t at = 0;
            while (at < paragraph.size()) {
                std::size_t space = paragraph.find(' ', at);
                if (space == std::string_view::npos) space = paragraph.size();
                std::string_view word = paragraph.substr(at, space - at);
                at = space + 1;
                // Runs of spaces give empty words, so with wrapping on they shrink to one space,
                // and leading or trailing ones vanish.
                if (word.empty()) continue;
                if (current.empty()) {
                    place(word);
                    continue;
                }
                std::string candidate = current + " " + std::string(word);
                if (measurer.LineWidth(face, size, candidate) <= boxWidth + Slack) {
                    current = std::move(candidate);
                } else {
                    lines.push_back({current, measurer.LineWidth(face, size, current)});
                    current.clear();
                    place(word);
                }
            }
            // Pushed even when empty, so a blank paragraph keeps its height and an empty text
            // gives one line.
            lines.push_back({current, measurer.LineWidth(face, size, current)});
        }
        if (paragraphEnd == std::string_view::npos) break;
        paragraphStart = paragraphEnd + 1;
    }
    return lines;
}

TextLayoutResult TextLayout::Compute(ITextMeasurer& measurer, std::string_view text, const TextSettings& settings,
                                     float boxWidth, float boxHeight) {
    auto layoutAt = [&](int size) {
        TextLayoutResult result;
        result.Size = size;
        result.Lines = BreakLines(measurer, text, settings.Face, size, settings.Wrap, boxWidth, &result.BrokeWord);
        float lineHeight = measurer.LineHeight(settings.Face, size);
        result.LineHeight = lineHeight * settings.LineSpacing;
        // Spacing counts only between lines: three lines of height 50 with spacing 1.2 take 50 + 2
        // x 60 = 170.
        result.Height = result.Lines.empty()
                            ? 0.0f
                            : lineHeight + result.LineHeight * static_cast<float>(result.Lines.size() - 1);
        for (const auto& line : result.Lines) result.Width = std::max(result.Width, line.Width);
        result.Fits = result.Width <= boxWidth + Slack && result.Height <= boxHeight + Slack;
        return result;
    };
    if (!settings.BestFit) return layoutAt(std::max(1, settings.FontSize));
    auto fits = [](const TextLayoutResult& r) { return r.Fits && !r.BrokeWord; };

    // A minimum above the maximum is lowered to it: 40 and 10 try only size 10. Limits below 1
    // become 1.
    int low = std::max(1, std::min(settings.MinSize, settings.MaxSize));
    int high = std::max(low, settings.MaxSize);
    TextLayoutResult best = layoutAt(high);
    if (fits(best)) return best;
    TextLayoutResult smallest = layoutAt(low);
    if (!fits(smallest)) return smallest;
    best = std::move(smallest);
    // Invariant: `low` fits, `high` does not.
    while (high - low > 1) {
        // The halving relies on smaller sizes fitting whenever a larger one does. With limits 10
        // and 40 and 23 the largest fit, it tries 25, 17, 21, 23 and 24, and returns the layout
        // made at 23.
        int mid = low + (high - low) / 2;
        TextLayoutResult candidate = layoutAt(mid);
        if (fits(candidate)) {
            low = mid;
            best = std::move(candidate);
        } else {
            high = mid;
        }
    }
    return best;
}

}  // namespace Engine
