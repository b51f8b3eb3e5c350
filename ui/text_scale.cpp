/*
 * Measures how tall a form's font is on its screen and at the design resolution, then resizes the
 * form and its controls by that ratio.
 */
#include "ui/text_scale.h"

#include <QFontMetrics>
#include <QImage>
#include <QWidget>

#include "shell/text_scaling.h"

namespace vintrel {
namespace {

constexpr double kMetresPerInch = 0.0254;

qreal TextHeightAt(const QFont& font, int pixelsPerInch)
{
    // Font metrics follow their device's resolution, so a one-pixel image set to the wanted
    // density is enough: 96 pixels per inch becomes 3780 dots per metre.
    QImage device(1, 1, QImage::Format_Mono);
    const int dotsPerMetre = qRound(pixelsPerInch / kMetresPerInch);
    device.setDotsPerMeterX(dotsPerMetre);
    device.setDotsPerMeterY(dotsPerMetre);
    return QFontMetricsF(font, &device).height();
}

}  // namespace

int TextScale::Scaled(int length) const { return text_scaling::ScaledLength(length, textHeight, designTextHeight); }

TextScale ScreenTextScale(const QWidget& form, int designPixelsPerInch)
{
    if (form.logicalDpiY() == designPixelsPerInch) {
        // The default heights, 1 to 1, mean no scaling.
        return {};
    }
    return {QFontMetricsF(form.font(), &form).height(), TextHeightAt(form.font(), designPixelsPerInch)};
}

void ScaleForm(QWidget& form, const TextScale& scale)
{
    if (!text_scaling::ChangesLengths(scale.textHeight, scale.designTextHeight)) {
        return;
    }
    // Direct children only: geometry is relative to the parent, and nested widgets are left to
    // theirs.
    for (QWidget* control : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect g = control->geometry();
        control->setGeometry(scale.Scaled(g.x()), scale.Scaled(g.y()), scale.Scaled(g.width()),
                             scale.Scaled(g.height()));
    }
    form.setFixedSize(scale.Scaled(form.width()), scale.Scaled(form.height()));
}

}  // namespace vintrel
