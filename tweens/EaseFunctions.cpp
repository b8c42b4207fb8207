/*
 * Computes eased values and shares one std::function per curve. Get turns an Ease into a call of
 * the matching accessor, which returns a reference into the table that Shared builds on first use.
 * The curves scale the change from start to end, so falling ranges work like rising ones. The Out
 * forms use u = t - 1, which runs from -1 to 0 and mirrors the In form. Only the linear curve
 * clamps t.
 */
#include "tweens/EaseFunctions.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace Tweens {

namespace {

// All arithmetic stays in single precision.
constexpr float S = EaseFunctions::BackS;
constexpr float S2 = EaseFunctions::BackS2;

float LinearValue(float start, float end, float t) { return start + (end - start) * std::clamp(t, 0.0f, 1.0f); }

// Dips below start first, by up to about 10% of the range: from 0 to 100, t = 0.5 gives about
// -8.8.
float InBackValue(float start, float end, float t) {
    float c = end - start;
    return c * t * t * ((S + 1.0f) * t - S) + start;
}

float OutBackValue(float start, float end, float t) {
    float c = end - start;
    float u = t - 1.0f;
    return c * (u * u * ((S + 1.0f) * u + S) + 1.0f) + start;
}

float InOutBackValue(float start, float end, float t) {
    float c = end - start;
    float twice = t * 2.0f;
    // The first half covers t below 0.5. The second also gives the midpoint at t = 0.5, so the
    // halves meet without a jump.
    if (twice < 1.0f) return c * 0.5f * (twice * twice * ((S2 + 1.0f) * twice - S2)) + start;
    float u = twice - 2.0f;
    return c * 0.5f * (u * u * ((S2 + 1.0f) * u + S2) + 2.0f) + start;
}

float InCircValue(float start, float end, float t) {
    float c = end - start;
    return start - c * (std::sqrt(1.0f - t * t) - 1.0f);
}

float OutCircValue(float start, float end, float t) {
    float c = end - start;
    float u = t - 1.0f;
    return c * std::sqrt(1.0f - u * u) + start;
}

float InOutCircValue(float start, float end, float t) {
    float c = end - start;
    float twice = t * 2.0f;
    if (twice < 1.0f) return c * -0.5f * (std::sqrt(1.0f - twice * twice) - 1.0f) + start;
    float u = twice - 2.0f;
    return c * 0.5f * (std::sqrt(1.0f - u * u) + 1.0f) + start;
}

float InCubicValue(float start, float end, float t) {
    float c = end - start;
    return c * t * t * t + start;
}

float OutCubicValue(float start, float end, float t) {
    float c = end - start;
    float u = t - 1.0f;
    return c * (u * u * u + 1.0f) + start;
}

// From 0 to 100, t = 0.25 gives 6.25 and t = 0.75 gives 93.75.
float InOutCubicValue(float start, float end, float t) {
    float c = end - start;
    float twice = t * 2.0f;
    if (twice < 1.0f) return c * 0.5f * twice * twice * twice + start;
    float u = twice - 2.0f;
    return c * 0.5f * (u * u * u + 2.0f) + start;
}

}  // namespace

struct EaseFunctions::Table {
    EaseFunction Linear{LinearValue};
    EaseFunction InBack{InBackValue};
    EaseFunction OutBack{OutBackValue};
    EaseFunction InOutBack{InOutBackValue};
    EaseFunction OutCirc{OutCircValue};
    EaseFunction InCirc{InCircValue};
    EaseFunction InOutCirc{InOutCircValue};
    EaseFunction OutCubic{OutCubicValue};
    EaseFunction InCubic{InCubicValue};
    EaseFunction InOutCubic{InOutCubicValue};
};

// A function-local static is built once even if several threads arrive together, and references
// into it stay valid until static objects are destroyed at exit.
const EaseFunctions::Table& EaseFunctions::Shared() {
    static const Table table;
    return table;
}

const EaseFunction& EaseFunctions::Linear() { return Shared().Linear; }
const EaseFunction& EaseFunctions::InBack() { return Shared().InBack; }
const EaseFunction& EaseFunctions::OutBack() { return Shared().OutBack; }
const EaseFunction& EaseFunctions::InOutBack() { return Shared().InOutBack; }
const EaseFunction& EaseFunctions::OutCirc() { return Shared().OutCirc; }
const EaseFunction& EaseFunctions::InCirc() { return Shared().InCirc; }
const EaseFunction& EaseFunctions::InOutCirc() { return Shared().InOutCirc; }
const EaseFunction& EaseFunctions::OutCubic() { return Shared().OutCubic; }
const EaseFunction& EaseFunctions::InCubic() { return Shared().InCubic; }
const EaseFunction& EaseFunctions::InOutCubic() { return Shared().InOutCubic; }

const EaseFunction& EaseFunctions::Get(Ease ease) {
    switch (ease) {
        case Ease::Linear: return Linear();
        case Ease::BackIn: return InBack();
        case Ease::BackOut: return OutBack();
        case Ease::BackInOut: return InOutBack();
        case Ease::CircIn: return InCirc();
        case Ease::CircOut: return OutCirc();
        case Ease::CircInOut: return InOutCirc();
        case Ease::CubicIn: return InCubic();
        case Ease::CubicOut: return OutCubic();
        case Ease::CubicInOut: return InOutCubic();
    }
    // Reached when a number cast to Ease matches no case. With no default label, compilers can
    // warn about an enumerator that lacks one.
    throw std::invalid_argument("Not supported ease type: " + Engine::EnumToString(ease));
}

}  // namespace Tweens
