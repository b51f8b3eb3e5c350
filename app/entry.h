#pragma once

#include <optional>

#include "app/application.h"
#include "app/platform_start_guard.h"
#include "shell/exception_hook.h"

namespace vintrel {

// The program: the application object, its main form, the event loop. An error
// while starting is shown in one error box and the program ends; whatever
// happens, the exit code is 0.
template <class Form>
int WinMain(int& argc, char** argv, Form*& mainForm)
{
    std::optional<PlatformStartGuard> connecting(std::in_place);
    TApplication application(argc, argv);
    connecting.reset();
    // The application object's error box is the hook's report from here on.
    Guarded([&] {
        application.Initialize();
        application.CreateForm(mainForm);
        application.Run();
    });
    return 0;
}

}  // namespace vintrel
