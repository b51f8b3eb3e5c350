/*
 * Resizes a form and its direct children by the ratio of two whole-pixel text heights, and leaves
 * them alone at the design resolution.
 */
#include "ui/form_scaling.h"

#include <QFontMetrics>
#include <QWidget>

namespace vintrel {

void ScaleFormForScreen(QWidget& form, int designPixelsPerInch, int designTextHeight)
{
    if (form.logicalDpiY() != designPixelsPerInch) {
        ScaleForm(form, QFontMetrics(form.font()).height(), designTextHeight);
    }
}

void ScaleForm(QWidget& form, int textHeight, int designTextHeight)
{
    if (textHeight == designTextHeight || designTextHeight <= 0) {
        return;
    }
    const auto scale = [&](int length) {
        // Half the divisor is added to round to the nearest pixel: 50 at heights 16 and 13 gives
        // 806 / 13 = 62, where plain division would give 61.
        return (length * textHeight + designTextHeight / 2) / designTextHeight;
    };
    for (QWidget* control : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect g = control->geometry();
        control->setGeometry(scale(g.x()), scale(g.y()), scale(g.width()), scale(g.height()));
    }
    form.setFixedSize(scale(form.width()), scale(form.height()));
}

}  // namespace vintrel
