/*
 * Scales a font height from one screen resolution to another with a single rounded multiply and
 * divide, carried out in 64 bits.
 */
#include "win32/dpi_arithmetic.h"

#include <cstdint>

namespace vintrel::dpi_arithmetic {
namespace {

int MulDivRounded(int value, int numerator, int denominator)
{
    const std::int64_t product = static_cast<std::int64_t>(value) * numerator;
    const std::int64_t half = denominator / 2;
    // Integer division drops the fraction, so half is added with the product's sign: -11 from 96
    // to 120 gives (-1320 - 48) / 96 = -14.
    const std::int64_t rounded = product >= 0 ? (product + half) / denominator : (product - half) / denominator;
    return static_cast<int>(rounded);
}

}  // namespace

int ScaledFontHeight(int designFontHeight, int pixelsPerInch, int designPixelsPerInch)
{
    if (pixelsPerInch == designPixelsPerInch || designPixelsPerInch <= 0) {
        return designFontHeight;
    }
    return MulDivRounded(designFontHeight, pixelsPerInch, designPixelsPerInch);
}

}  // namespace vintrel::dpi_arithmetic
