/*
 * Derives the edge fractions and a log text from the stored rectangle and screen size; nothing is
 * cached, so each result follows the fields as they stand.
 */
#include "look/SafeAreaData.h"

#include <cstdio>

namespace Crosswords {
namespace {

// A screen size of zero, as before the first read, gives 0 instead of a division by zero.
float Fraction(float part, float whole) { return whole > 0.0f ? part / whole : 0.0f; }

}  // namespace

float SafeAreaData::LeftPercentage() const { return Fraction(LeftPixels(), ScreenWidth); }
float SafeAreaData::RightPercentage() const { return Fraction(RightPixels(), ScreenWidth); }
float SafeAreaData::TopPercentage() const { return Fraction(TopPixels(), ScreenHeight); }
float SafeAreaData::BottomPercentage() const { return Fraction(BottomPixels(), ScreenHeight); }

std::string SafeAreaData::ToString() const {
    char text[128];
    std::snprintf(text, sizeof text, "(x:%.2f, y:%.2f, width:%.2f, height:%.2f)", SafeAreaRect.x, SafeAreaRect.y,
                  SafeAreaRect.width, SafeAreaRect.height);
    return text;
}

}  // namespace Crosswords
