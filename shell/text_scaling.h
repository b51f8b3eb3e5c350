#pragma once

namespace vintrel::text_scaling {

// How the form's layout follows its text on a screen of another resolution:
// a position or size designed for text `designTextHeight` high, where the
// text comes out `textHeight` high, grows or shrinks by their ratio, to the
// nearest pixel, halves away from zero (as Windows' MulDiv rounds). Unchanged
// when the heights agree or the design height is not positive.
int ScaledLength(int length, double textHeight, double designTextHeight);

// Whether ScaledLength changes any length at these heights.
bool ChangesLengths(double textHeight, double designTextHeight);

}  // namespace vintrel::text_scaling
