#pragma once

#include <windows.h>

namespace vintrel {

// A top-level window that the application object owns and runs.
class TForm {
public:
    virtual ~TForm() = default;

    virtual HWND Handle() const = 0;

    // Offered every keyboard message of the thread before it is delivered:
    // the window's own keys (moving the focus between its controls, Enter on
    // a button). True when it used the message up.
    virtual bool IsDialogKey(const MSG& message) = 0;
};

}  // namespace vintrel
