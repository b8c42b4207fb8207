#pragma once
// A measurer without fonts: every code point advances `advance` x size and a
// line is `lineHeight` x size high. Used until a back end installs the real
// one, and by tests that want predictable layouts.

#include "platform/ui/ITextMeasurer.h"

namespace Engine {

class FixedAdvanceTextMeasurer final : public ITextMeasurer {
public:
    explicit FixedAdvanceTextMeasurer(float advance = 0.5f, float lineHeight = 1.2f)
        : _advance(advance), _lineHeight(lineHeight) {}

    float LineWidth(FontFace, int size, std::string_view text) override {
        int codePoints = 0;
        for (unsigned char c : text)
            if ((c & 0xC0) != 0x80) ++codePoints;
        return static_cast<float>(codePoints) * _advance * static_cast<float>(size);
    }
    float LineHeight(FontFace, int size) override { return _lineHeight * static_cast<float>(size); }

private:
    float _advance;
    float _lineHeight;
};

}  // namespace Engine
