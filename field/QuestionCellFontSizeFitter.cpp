/*
 * Brings two auto-sized texts to one font size by watching them until their fitted sizes differ,
 * then fixing both.
 */
#include "field/QuestionCellFontSizeFitter.h"

#include <algorithm>
#include <cmath>

namespace Assets::Scripts::Views {
namespace {

// Equal within a tiny relative tolerance.
bool Approximately(float a, float b) {
    constexpr float relative = 1e-6f;
    // Keeps the limit above zero, so that two zeros count as equal.
    constexpr float floor = 1e-44f;
    return std::abs(b - a) < std::max(relative * std::max(std::abs(a), std::abs(b)), floor);
}

}  // namespace

QuestionCellFontSizeFitter::QuestionCellFontSizeFitter(Engine::Text* text1, Engine::Text* text2)
    : _text1(text1), _text2(text2) {
    const int size = std::max(_text1->MinSize, _text2->MinSize);
    _text1->FontSize = size;
    _text2->FontSize = size;
}

void QuestionCellFontSizeFitter::Check() {
    const auto size1 = static_cast<float>(_text1->FittedFontSize());
    const auto size2 = static_cast<float>(_text2->FittedFontSize());
    if (!Approximately(size1, size2)) AlignFontSize();
}

void QuestionCellFontSizeFitter::AlignFontSize() {
    // Taken before auto-sizing goes off; fitted sizes 18 and 14 make both texts 14.
    const int size = std::min(_text1->FittedFontSize(), _text2->FittedFontSize());
    _text1->BestFit = false;
    _text2->BestFit = false;
    _text1->FontSize = size;
    _text2->FontSize = size;
}

// One text is enough to test, since AlignFontSize switches both off together.
bool QuestionCellFontSizeFitter::IsDone() const { return !_text1->BestFit; }

}  // namespace Assets::Scripts::Views
