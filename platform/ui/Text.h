#pragma once
// A UTF-8 text in a font face and size, aligned in its rectangle, with line
// breaks ('\n' and, with Wrap, at spaces). With BestFit the size shrinks between
// MinSize and MaxSize until the text fits its rectangle; the fitted size is
// cached and recomputed only when the text, the settings, the rectangle's size
// or the installed measurer change. Sizes are in the object's own units, so a
// scaled parent scales the text too.

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Cloneable.h"
#include "platform/ui/FontFace.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/TextLayout.h"

namespace Engine {

class Text : public Cloneable<Text, Graphic> {
public:
    Text() { RaycastTarget = false; }

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }

    FontFace Font = FontFace::Regular;
    int FontSize = 40;
    bool BestFit = false;   // automatic sizing between MinSize and MaxSize
    int MinSize = 10;
    int MaxSize = 40;
    TextAnchor Alignment = TextAnchor::UpperLeft;
    bool Wrap = true;
    float LineSpacing = 1.0f;

    // The size the text is drawn at: the fitted size with BestFit, else FontSize.
    int FittedFontSize() const { return Layout().Size; }
    // The lines as laid out in the current rectangle.
    const TextLayoutResult& Layout() const;
    // Width of the text on one line at FontSize (in the object's units).
    float PreferredWidth() const;

    void Draw(DrawList& list, const DrawContext& context) const override;

private:
    TextSettings Settings() const;

    std::string _text;
    mutable TextLayoutResult _layout;
    mutable TextSettings _layoutSettings;
    mutable std::string _layoutText;
    mutable float _layoutWidth = -1.0f, _layoutHeight = -1.0f;
    mutable unsigned _layoutGeneration = 0;
};

}  // namespace Engine
