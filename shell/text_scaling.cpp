/*
 * Scales layout lengths by the ratio of actual to design text height.
 */
#include "shell/text_scaling.h"

#include <cmath>

namespace vintrel::text_scaling {

bool ChangesLengths(double textHeight, double designTextHeight)
{
    return textHeight != designTextHeight && designTextHeight > 0;
}

int ScaledLength(int length, double textHeight, double designTextHeight)
{
    if (!ChangesLengths(textHeight, designTextHeight)) {
        return length;
    }
    // The product is a double, so the fraction survives until rounding: 5 * 15.0 / 10.0 is 7.5,
    // giving 8.
    return static_cast<int>(std::round(length * textHeight / designTextHeight));
}

}  // namespace vintrel::text_scaling
