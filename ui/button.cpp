/*
 * Sorts each key pressed on the button into a click, a focus move or Qt's own handling, all inside
 * Guarded.
 */
#include "ui/button.h"

#include <QKeyEvent>

#include "shell/button_key.h"
#include "shell/exception_hook.h"

namespace vintrel {

TButton::TButton(QWidget* parent) : QPushButton(parent)
{
    setAutoDefault(false);
    setDefault(false);
}

void TButton::keyPressEvent(QKeyEvent* event)
{
    Guarded([&] { TakeKey(event); });
}

void TButton::TakeKey(QKeyEvent* event)
{
    static constexpr ButtonKeyCodes kKeys = {Qt::Key_Return, Qt::Key_Enter,
                                             ArrowKeyCodes{Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up}};
    switch (ButtonKeyOf(event->key(), kKeys)) {
    case ButtonKey::Press:
        click();
        break;
    case ButtonKey::FocusNext:
        focusNextChild();
        break;
    case ButtonKey::FocusPrevious:
        focusPreviousChild();
        break;
    case ButtonKey::Other:
        // The base class accepts or ignores the event itself; returning here skips accept(), so a
        // key it ignores still goes on to the parent widget.
        QPushButton::keyPressEvent(event);
        return;
    }
    event->accept();
}

}  // namespace vintrel
