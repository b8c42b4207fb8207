/*
 * Lays out a text in its rectangle and draws it line by line. Draw takes its lines from Layout,
 * which measures again only when an input differs from the copy kept beside the result. Layout
 * works in the object's local units, and Draw scales them to pixels.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/core/RectTransform.h"
#include "platform/ui/TextMeasurer.h"

namespace Engine {

TextSettings Text::Settings() const {
    TextSettings settings;
    settings.Face = Font;
    settings.FontSize = FontSize;
    settings.BestFit = BestFit;
    settings.MinSize = MinSize;
    settings.MaxSize = MaxSize;
    settings.Wrap = Wrap;
    settings.LineSpacing = LineSpacing;
    return settings;
}

const TextLayoutResult& Text::Layout() const {
    Rect box = GetRectTransform() ? GetRectTransform()->GetRect() : Rect();
    TextSettings settings = Settings();
    unsigned generation = TextMeasurer::Generation();
    // The stored generation starts at 0 and the measurer's at 1, so the first call always
    // computes. Any new input to the layout must be compared here and stored below, or old lines
    // would be drawn.
    if (generation != _layoutGeneration || box.width != _layoutWidth || box.height != _layoutHeight ||
        !(settings == _layoutSettings) || _text != _layoutText) {
        _layout = TextLayout::Compute(TextMeasurer::Current(), _text, settings, box.width, box.height);
        _layoutGeneration = generation;
        _layoutWidth = box.width;
        _layoutHeight = box.height;
        _layoutSettings = settings;
        _layoutText = _text;
    }
    return _layout;
}

float Text::PreferredWidth() const { return TextMeasurer::Current().LineWidth(Font, FontSize, _text); }

void Text::Draw(DrawList& list, const DrawContext& context) const {
    if (_text.empty()) return;
    Color tint = DrawnColor(context);
    if (tint.a <= 0.0f) return;
    const TextLayoutResult& layout = Layout();
    RectTransform* rect = GetRectTransform();
    if (!rect) return;
    Rect local = rect->GetRect();
    if (local.height <= 0.0f || local.width <= 0.0f) return;
    DrawRect area = context.ToPixels(rect->WorldRect());
    const float unit = area.H / local.height;  // pixels per local unit
    // A box 100 units high that covers 150 pixels gives a unit of 1.5, so size 15 becomes 22.5 and
    // draws at 23. Line widths and positions use the unrounded scale.
    const int pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(layout.Size) * unit)));
    const float blockHeight = layout.Height * unit;
    const int anchor = static_cast<int>(Alignment);
    // This relies on the enum's order: value 5 gives row 1 and column 2, centred vertically and
    // set to the right.
    const int row = anchor / 3, column = anchor % 3;
    float top = area.Y;
    if (row == 1) top += (area.H - blockHeight) * 0.5f;
    if (row == 2) top += area.H - blockHeight;
    for (std::size_t i = 0; i < layout.Lines.size(); ++i) {
        const TextLine& line = layout.Lines[i];
        float width = line.Width * unit;
        float x = area.X;
        if (column == 1) x += (area.W - width) * 0.5f;
        if (column == 2) x += area.W - width;
        float y = top + static_cast<float>(i) * layout.LineHeight * unit;
        list.DrawText(Font, pixelSize, line.Text, std::round(x), std::round(y), tint);
    }
}

}  // namespace Engine
