#pragma once
// Line breaking and best-fit sizing of a text in a box, on top of a measurer.
// Paragraphs split at '\n'; with wrapping on, lines break at spaces, and a word
// wider than the box breaks between code points. Best fit picks the largest
// whole size between the minimum and the maximum at which every line fits the
// width and all lines fit the height without breaking a word (the minimum when
// none does).

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/FontFace.h"
#include "platform/ui/ITextMeasurer.h"

namespace Engine {

struct TextSettings {
    FontFace Face = FontFace::Regular;
    int FontSize = 40;
    bool BestFit = false;
    int MinSize = 10;
    int MaxSize = 40;
    bool Wrap = true;
    float LineSpacing = 1.0f;

    bool operator==(const TextSettings&) const = default;
};

struct TextLine {
    std::string Text;
    float Width = 0.0f;
};

struct TextLayoutResult {
    int Size = 0;                 // the size used (the fitted size with best fit)
    std::vector<TextLine> Lines;
    float LineHeight = 0.0f;      // baseline distance at this size and spacing
    float Height = 0.0f;          // of all lines
    float Width = 0.0f;           // of the widest line
    bool Fits = true;             // every line fits the box at this size
    bool BrokeWord = false;       // a word had to be split between lines
};

class TextLayout {
public:
    static TextLayoutResult Compute(ITextMeasurer& measurer, std::string_view text, const TextSettings& settings,
                                    float boxWidth, float boxHeight);

    // Lines of `text` at one size; `wrap` false keeps every paragraph on one line.
    static std::vector<TextLine> BreakLines(ITextMeasurer& measurer, std::string_view text, FontFace face, int size,
                                            bool wrap, float boxWidth, bool* brokeWord = nullptr);
};

}  // namespace Engine
