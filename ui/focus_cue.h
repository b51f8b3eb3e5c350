#pragma once

#include <QFocusFrame>
#include <QList>
#include <QPointer>

namespace vintrel {

// The style's focus frame around whichever of `controls` holds the focus, or
// a widget inside it: for controls on which the style draws no focus mark of
// its own.
class FocusCue : public QFocusFrame {
    Q_OBJECT

public:
    FocusCue(QWidget* form, const QList<QWidget*>& controls);

private:
    void Follow(QWidget* focused);

    QList<QPointer<QWidget>> controls_;
};

}  // namespace vintrel
