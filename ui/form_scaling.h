#pragma once

class QWidget;

namespace vintrel {

// A form is designed at `designPixelsPerInch` for a font whose text is
// `designTextHeight` pixels high. On a screen of another resolution, where the
// form's font then comes out at another text height, the client area and every
// control's position and size are scaled by the ratio of the two heights.
void ScaleFormForScreen(QWidget& form, int designPixelsPerInch, int designTextHeight);

// Scales the client area and the controls' geometry by textHeight / designTextHeight.
void ScaleForm(QWidget& form, int textHeight, int designTextHeight);

}  // namespace vintrel
