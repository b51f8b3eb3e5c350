#pragma once

namespace vintrel {

// Makes the font the main window is laid out for, Liberation Sans, available
// from inside the program, so the window looks the same whatever fonts a
// machine has. Only the first call does anything.
void RegisterFormFont();

}  // namespace vintrel
