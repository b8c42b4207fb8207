/*
 * Checks easing curves through a table that ties each enum value to its name, its accessor and
 * three points of its curve. One test walks the table and compares the name conversion in both
 * directions, the instance that Get returns, and the values at the ends and quarter points. The
 * others cover the overshoot constants, progress outside 0 to 1 and an enum value without a curve.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/core/EnumNames.h"
#include "tweens/Ease.h"
#include "tweens/EaseFunctions.h"

namespace {

using Tweens::Ease;
using Tweens::EaseFunction;
using Tweens::EaseFunctions;

struct EaseCase {
    Ease ease;
    const char* name;
    // The accessor returns a reference, so the test can compare addresses and not only values.
    const EaseFunction& (*function)();
    // Values from 0 to 1 at t = 0.25, 0.5 and 0.75.
    float quarter, half, threeQuarters;
};

// Expected values worked out by hand from the curve formulas.
const EaseCase kCases[] = {
    {Ease::Linear, "Linear", &EaseFunctions::Linear, 0.25f, 0.5f, 0.75f},
    {Ease::BackIn, "BackIn", &EaseFunctions::InBack, -0.0641366f, -0.0876975f, 0.1825903f},
    {Ease::BackOut, "BackOut", &EaseFunctions::OutBack, 0.8174097f, 1.0876975f, 1.0641366f},
    {Ease::BackInOut, "BackInOut", &EaseFunctions::InOutBack, -0.0996818f, 0.5f, 1.0996818f},
    {Ease::CircIn, "CircIn", &EaseFunctions::InCirc, 0.0317542f, 0.1339746f, 0.3385622f},
    {Ease::CircOut, "CircOut", &EaseFunctions::OutCirc, 0.6614378f, 0.8660254f, 0.9682458f},
    {Ease::CircInOut, "CircInOut", &EaseFunctions::InOutCirc, 0.0669873f, 0.5f, 0.9330127f},
    {Ease::CubicIn, "CubicIn", &EaseFunctions::InCubic, 0.015625f, 0.125f, 0.421875f},
    {Ease::CubicOut, "CubicOut", &EaseFunctions::OutCubic, 0.578125f, 0.875f, 0.984375f},
    {Ease::CubicInOut, "CubicInOut", &EaseFunctions::InOutCubic, 0.0625f, 0.5f, 0.9375f},
};

TEST(EaseFunctionsTest, EveryEaseHasItsNameItsSharedFunctionAndItsCurve) {
    // A falling range with a start other than zero shows that the curve is both scaled and
    // shifted. CubicIn at a quarter gives 2 - 8 * 0.015625 = 1.875.
    const float start = 2.0f, end = -6.0f, c = end - start;
    for (const EaseCase& k : kCases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(Engine::EnumToString(k.ease), k.name);
        EXPECT_EQ(Engine::ParseEnum<Ease>(k.name), k.ease);
        const EaseFunction& f = EaseFunctions::Get(k.ease);
        EXPECT_EQ(&f, &k.function()) << "Get hands out the shared instance";
        EXPECT_FLOAT_EQ(f(start, end, 0.0f), start);
        // The end is compared with a tolerance, as the curve formulas may miss it by a rounding
        // error.
        EXPECT_NEAR(f(start, end, 1.0f), end, 1e-5f);
        EXPECT_NEAR(f(start, end, 0.25f), start + c * k.quarter, 1e-5f);
        EXPECT_NEAR(f(start, end, 0.5f), start + c * k.half, 1e-5f);
        EXPECT_NEAR(f(start, end, 0.75f), start + c * k.threeQuarters, 1e-5f);
    }
}

TEST(EaseFunctionsTest, ConstantsAndLinearClamp) {
    EXPECT_FLOAT_EQ(EaseFunctions::BackS, 1.70158f);
    // This is BackS times 1.525, the stronger overshoot of the in-out curve.
    EXPECT_FLOAT_EQ(EaseFunctions::BackS2, 2.5949094f);
    // Only the linear curve clamps its progress; the others run on past 1.
    EXPECT_FLOAT_EQ(EaseFunctions::Linear()(2.0f, 4.0f, 1.5f), 4.0f);
    // Progress below 0 is held at the start value in the same way.
    EXPECT_FLOAT_EQ(EaseFunctions::Linear()(2.0f, 4.0f, -1.0f), 2.0f);
    // Progress 2 is cubed without a limit: 2 * 2 * 2 = 8.
    EXPECT_FLOAT_EQ(EaseFunctions::InCubic()(0.0f, 1.0f, 2.0f), 8.0f);
}

TEST(EaseFunctionsTest, UnknownEaseIsRejectedWithItsNumber) {
    try {
        // The cast makes a value that no named ease has, so Get must throw and not return some
        // default curve.
        EaseFunctions::Get(static_cast<Ease>(42));
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Not supported ease type: 42");
    }
}

}  // namespace
