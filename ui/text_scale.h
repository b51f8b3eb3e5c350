#pragma once

#include <QtGlobal>

class QWidget;

namespace vintrel {

// How much larger the form's text is on its screen than at the resolution the
// form was laid out for.
struct TextScale {
    qreal textHeight = 1;
    qreal designTextHeight = 1;

    // `length` grown in the same ratio, to the nearest pixel.
    int Scaled(int length) const;
};

// Measures the form's own font both on the form's screen and at
// `designPixelsPerInch`, unrounded, so that the layout grows exactly as the
// text it holds.
TextScale ScreenTextScale(const QWidget& form, int designPixelsPerInch);

// Scales the client area and the controls' geometry by the scale's ratio.
void ScaleForm(QWidget& form, const TextScale& scale);

}  // namespace vintrel
