#pragma once

#include <windows.h>

namespace vintrel {

// Where a window of `size` that is designed to appear at `designed` goes in a
// monitor's work area: there if it fits, else moved only as far as it must be
// to lie inside. One larger than the area keeps its top left corner inside,
// so that its caption can still be reached.
POINT PositionInside(const RECT& workArea, POINT designed, SIZE size);

}  // namespace vintrel
