#pragma once

#include <windows.h>

#include "shell/exception_hook.h"
#include "win32/application.h"

namespace vintrel {

// The program: the application object, its main form, the event loop. An error
// while starting is shown in one error box and the program ends; whatever
// happens, the result is 0, the process's exit code.
template <class Form>
int RunWinMain(HINSTANCE instance, Form*& mainForm) noexcept
{
    // Without an application window there is nothing to show a box on: an
    // error in building it is reported nowhere. Once it exists, its error
    // box is the hook's report.
    Guarded(
        [&] {
            TApplication application(instance);
            Guarded([&] {
                application.Initialize();
                application.CreateForm(mainForm);
                application.Run();
            });
        },
        [] {});
    return 0;
}

}  // namespace vintrel
