/*
 * Keeps one focus frame on the listed control that holds the application's focus, and on none when
 * the focus is elsewhere.
 */
#include "ui/focus_cue.h"

#include <QApplication>

#include "shell/exception_hook.h"

namespace vintrel {

FocusCue::FocusCue(QWidget* form, const QList<QWidget*>& controls) : QFocusFrame(form)
{
    for (QWidget* control : controls) {
        controls_.append(control);
    }
    connect(qApp, &QApplication::focusChanged, this,
            GuardedCallback([this](QWidget*, QWidget* focused) { Follow(focused); }));
    Follow(QApplication::focusWidget());
}

void FocusCue::Follow(QWidget* focused)
{
    for (const QPointer<QWidget>& control : controls_) {
        // An entry turns null once its control is destroyed; isAncestorOf is false for the widget
        // itself, hence the separate comparison.
        if (control && focused && (control == focused || control->isAncestorOf(focused))) {
            setWidget(control);
            return;
        }
    }
    setWidget(nullptr);
}

}  // namespace vintrel
