#pragma once

#include <windows.h>

namespace vintrel::screen_resolution {

// The pixels per inch `window` is shown at: its monitor's where Windows tells
// each monitor's (Windows 10 1607 on), else the system's.
int PixelsPerInchOf(HWND window);

// The window rectangle around the client rectangle `client`, with the frame
// Windows draws at `pixelsPerInch`; before Windows 10 1607, the frame it draws
// at the system's resolution, the only one it draws there.
RECT WindowRectAround(RECT client, DWORD style, DWORD exStyle, int pixelsPerInch);

}  // namespace vintrel::screen_resolution
