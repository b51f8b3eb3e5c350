#pragma once

#include <windows.h>

namespace vintrel {

// A top-level window that the application object owns and runs.
class TForm {
public:
    virtual ~TForm() = default;

    virtual HWND Handle() const = 0;

    // Offered every message of the thread before the system's dialog
    // handling for the window (IsDialogMessageW) and its delivery: the keys
    // the window handles beyond what the system does. True when it used the
    // message up.
    virtual bool IsDialogKey(const MSG& message) = 0;
};

}  // namespace vintrel
