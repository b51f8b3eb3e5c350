/*
 * Checks, from a table of cases, that a font height is multiplied by numerator over denominator,
 * rounded to the nearest pixel, and keeps its sign.
 */
#include <gtest/gtest.h>

#include "win32/dpi_arithmetic.h"

namespace vintrel::dpi_arithmetic {
namespace {

struct ScaleCase {
    const char* name;
    int length;
    int numerator;
    int denominator;
    int scaled;
};

TEST(FormScaling, FontHeightsFollowThePixelsPerInchRoundedToTheNearestPixel)
{
    // -11 * 144 / 96 is -16.5 and is expected as -17; a denominator of 0 must return the height as
    // given.
    const ScaleCase cases[] = {
        {"design resolution: unchanged", -11, 96, 96, -11},
        {"125 %: 13.75 rounds up", 11, 120, 96, 14},
        {"150 %: a half rounds away from zero", -11, 144, 96, -17},
        {"150 %, positive height", 11, 144, 96, 17},
        {"200 %", -11, 192, 96, -22},
        {"no design resolution: unchanged", -11, 120, 0, -11},
    };
    for (const ScaleCase& c : cases) {
        EXPECT_EQ(ScaledFontHeight(c.length, c.numerator, c.denominator), c.scaled) << c.name;
    }
}

}  // namespace
}  // namespace vintrel::dpi_arithmetic
