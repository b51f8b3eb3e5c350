#include "win32/per_monitor_functions.h"

namespace vintrel {
namespace {

template <class Function>
Function User32Function(const char* name)
{
    // user32 is loaded with every window program; this does not load it again.
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

}  // namespace

PerMonitorFunctions LookUpPerMonitorFunctions()
{
    PerMonitorFunctions functions;
    functions.dpiForWindow = User32Function<decltype(functions.dpiForWindow)>("GetDpiForWindow");
    functions.adjustWindowRectExForDpi =
        User32Function<decltype(functions.adjustWindowRectExForDpi)>("AdjustWindowRectExForDpi");
    return functions;
}

}  // namespace vintrel
