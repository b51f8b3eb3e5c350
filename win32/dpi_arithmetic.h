#pragma once

namespace vintrel::dpi_arithmetic {

// How a form designed at one screen resolution is fitted to another: its
// font's height follows the pixels per inch; when that font's text then comes
// out at another height than designed, every position and size follows the
// ratio of the two text heights. Both round to the nearest pixel, halves away
// from zero, as Windows' MulDiv does.

// The font height (in pixels, either sign) on a screen of `pixelsPerInch`.
int ScaledFontHeight(int designFontHeight, int pixelsPerInch, int designPixelsPerInch);

// A position or size scaled by textHeight / designTextHeight; unchanged when
// the heights agree or the design height is not positive.
int ScaledLength(int length, int textHeight, int designTextHeight);

}  // namespace vintrel::dpi_arithmetic
