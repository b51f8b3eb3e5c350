#pragma once

namespace vintrel::dpi_arithmetic {

// How a form designed at one screen resolution is fitted to another: its
// font's height follows the pixels per inch, to the nearest pixel, halves away
// from zero, as Windows' MulDiv does. When that font's text then comes out at
// another height than designed, every position and size follows the ratio of
// the two text heights (text_scaling::ScaledLength).

// The font height (in pixels, either sign) on a screen of `pixelsPerInch`.
int ScaledFontHeight(int designFontHeight, int pixelsPerInch, int designPixelsPerInch);

}  // namespace vintrel::dpi_arithmetic
