/*
 * Answers resolution questions through per-monitor functions looked up at run time, and falls back
 * to calls that know only the system's resolution where a lookup gave null.
 */
#include "win32/screen_resolution.h"

#include "win32/handles.h"
#include "win32/per_monitor_functions.h"

namespace vintrel::screen_resolution {
namespace {

const PerMonitorFunctions& Functions()
{
    // Looked up on the first call and kept for the rest of the process.
    static const PerMonitorFunctions functions = LookUpPerMonitorFunctions();
    return functions;
}

}  // namespace

int PixelsPerInchOf(HWND window)
{
    if (Functions().dpiForWindow) {
        return static_cast<int>(Functions().dpiForWindow(window));
    }
    const WindowDC screen(nullptr);
    return GetDeviceCaps(screen.Get(), LOGPIXELSY);
}

RECT WindowRectAround(RECT client, DWORD style, DWORD exStyle, int pixelsPerInch)
{
    if (Functions().adjustWindowRectExForDpi) {
        Functions().adjustWindowRectExForDpi(&client, style, FALSE, exStyle, static_cast<UINT>(pixelsPerInch));
    } else {
        AdjustWindowRectEx(&client, style, FALSE, exStyle);
    }
    return client;
}

}  // namespace vintrel::screen_resolution
