#include <gtest/gtest.h>

#include "shell/text_scaling.h"

namespace vintrel::text_scaling {
namespace {

struct ScaleCase {
    const char* name;
    int length;
    double textHeight;
    double designTextHeight;
    int scaled;
};

TEST(TextScaling, LengthsFollowTheRatioOfTextHeightsToTheNearestPixel)
{
    // Worked out, 436 * 16 / 13 = 536.6 gives 537. 13 * 15 / 26 = 7.5 gives 8, and -7.5 gives -8.
    // A design height of 0 has no ratio, so the length comes back as it was.
    const ScaleCase cases[] = {
        {"same text height: unchanged", 436, 13, 13, 436},
        {"client width at 16/13", 436, 16, 13, 537},
        {"client height at 16/13: 706.46 rounds down", 574, 16, 13, 706},
        {"a half rounds up", 13, 15, 26, 8},
        {"zero stays zero", 0, 16, 13, 0},
        {"a negative position keeps its sign, its half away from zero", -13, 15, 26, -8},
        {"design height 0: unchanged", 436, 16, 0, 436},
        {"smaller text shrinks", 528, 11, 13, 447},
        // Qt measures text heights unrounded.
        {"unrounded heights: 649.5 rounds up", 433, 19.3125, 12.875, 650},
        {"unrounded heights: 57.14 rounds down", 40, 17.5, 12.25, 57},
    };
    for (const ScaleCase& c : cases) {
        EXPECT_EQ(ScaledLength(c.length, c.textHeight, c.designTextHeight), c.scaled) << c.name;
    }
}

TEST(TextScaling, OnlyAnotherTextHeightOverAPositiveDesignHeightChangesLengths)
{
    struct ChangeCase {
        const char* name;
        double textHeight;
        double designTextHeight;
        bool changes;
    };
    const ChangeCase cases[] = {
        {"same text height", 13, 13, false},
        {"larger text", 16, 13, true},
        {"smaller text", 11, 13, true},
        {"design height 0", 16, 0, false},
        {"negative design height", 16, -13, false},
    };
    for (const ChangeCase& c : cases) {
        EXPECT_EQ(ChangesLengths(c.textHeight, c.designTextHeight), c.changes) << c.name;
    }
}

}  // namespace
}  // namespace vintrel::text_scaling
