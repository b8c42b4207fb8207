#pragma once
// The shared easing functions: each maps (start, end, progress t) to a value,
// giving start at t = 0 and end at t = 1. Built once, on first use.

#include <functional>

#include "tweens/Ease.h"

namespace Tweens {

using EaseFunction = std::function<float(float start, float end, float t)>;

class EaseFunctions {
public:
    static constexpr float BackS = 1.70158f;
    static constexpr float BackS2 = 2.5949094f;

    // Linear interpolation with t clamped to 0..1.
    static const EaseFunction& Linear();
    static const EaseFunction& InBack();
    static const EaseFunction& OutBack();
    static const EaseFunction& InOutBack();
    static const EaseFunction& OutCirc();
    static const EaseFunction& InCirc();
    static const EaseFunction& InOutCirc();
    static const EaseFunction& OutCubic();
    static const EaseFunction& InCubic();
    static const EaseFunction& InOutCubic();

    // The function of an ease; std::invalid_argument "Not supported ease type: <name>"
    // (the number for a value without a name).
    static const EaseFunction& Get(Ease ease);

private:
    struct Table;
    static const Table& Shared();
};

}  // namespace Tweens
