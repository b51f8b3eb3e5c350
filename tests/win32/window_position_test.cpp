/*
 * Runs PositionInside over a table of work areas and window sizes and compares the corner it
 * returns with the expected one. The cases cover windows that stay put, are pushed back from an
 * edge, or don't fit at all.
 */
#include <gtest/gtest.h>

#include "win32/window_position.h"

namespace vintrel {
namespace {

struct PositionCase {
    const char* name;
    RECT workArea;
    POINT designed;
    SIZE size;
    POINT expected;
};

TEST(WindowPosition, TheWindowMovesOnlyAsFarAsItMustToLieInsideTheWorkArea)
{
    // A window past the bottom edge moves up by the excess: 1024 - 964 = 60. Left of the primary
    // monitor the right edge is 0, so x becomes 0 - 442 = -442.
    const PositionCase cases[] = {
        {"fits where designed", {0, 0, 1024, 768}, {244, 107}, {442, 603}, {244, 107}},
        {"just fits at the bottom right", {0, 0, 686, 710}, {244, 107}, {442, 603}, {244, 107}},
        {"too tall: moved up", {0, 0, 1280, 1024}, {244, 107}, {716, 964}, {244, 60}},
        {"too wide: moved left", {0, 0, 800, 1024}, {244, 107}, {716, 600}, {84, 107}},
        {"a work area below a taskbar at the top", {0, 40, 1280, 1024}, {244, 20}, {442, 603}, {244, 40}},
        {"a monitor left of the primary", {-1280, 0, 0, 1024}, {244, 107}, {442, 603}, {-442, 107}},
        {"larger than the area: top left corner inside", {0, 0, 1024, 768}, {244, 107}, {1100, 900}, {0, 0}},
    };
    for (const PositionCase& c : cases) {
        const POINT position = PositionInside(c.workArea, c.designed, c.size);
        EXPECT_EQ(position.x, c.expected.x) << c.name;
        EXPECT_EQ(position.y, c.expected.y) << c.name;
    }
}

}  // namespace
}  // namespace vintrel
