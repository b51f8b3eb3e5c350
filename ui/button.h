#pragma once

#include <QPushButton>

namespace vintrel {

// A push button that is neither a default nor a cancel button: Enter and the
// space bar press it only while it has the focus, and the arrow keys move the
// focus on through the window's controls.
class TButton : public QPushButton {
    Q_OBJECT

public:
    explicit TButton(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void TakeKey(QKeyEvent* event);
};

}  // namespace vintrel
