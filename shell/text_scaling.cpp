/*
 * Scales a layout length by the ratio of two text heights: 10 at 16 over 13 gives 12.
 */
#include "shell/text_scaling.h"

#include <cmath>

namespace vintrel::text_scaling {

int ScaledLength(int length, double textHeight, double designTextHeight)
{
    if (textHeight == designTextHeight || designTextHeight <= 0) {
        return length;
    }
    return static_cast<int>(std::round(length * textHeight / designTextHeight));
}

}  // namespace vintrel::text_scaling
