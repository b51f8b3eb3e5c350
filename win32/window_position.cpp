/*
 * Clamps a window's position into the work area, each axis on its own.
 */
#include "win32/window_position.h"

#include <algorithm>

namespace vintrel {
namespace {

LONG Inside(LONG start, LONG length, LONG areaStart, LONG areaEnd)
{
    // The maximum comes last so the start edge wins: length 500 in 0 to 400 gives -100, then 0.
    return std::max(std::min(start, areaEnd - length), areaStart);
}

}  // namespace

POINT PositionInside(const RECT& workArea, POINT designed, SIZE size)
{
    return {Inside(designed.x, size.cx, workArea.left, workArea.right),
            Inside(designed.y, size.cy, workArea.top, workArea.bottom)};
}

}  // namespace vintrel
