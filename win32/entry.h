#pragma once

#include <windows.h>

#include "win32/application.h"

namespace vintrel {

// The program: the application object, its main form, the event loop. An error
// while starting is shown in one error box and the program ends; whatever
// happens, the result is 0, the process's exit code.
template <class Form>
int RunWinMain(HINSTANCE instance, Form*& mainForm) noexcept
{
    try {
        TApplication application(instance);
        try {
            application.Initialize();
            application.CreateForm(mainForm);
            application.Run();
        } catch (...) {
            application.HandleException();
        }
    } catch (...) {
        // Without an application window there is nothing to show a box on.
    }
    return 0;
}

}  // namespace vintrel
