#pragma once

namespace vintrel {

// The program draws all its text in the one face built into it, Liberation
// Sans, the font its main window is laid out for, so it looks the same
// whatever fonts a machine has. This registers the face and makes its family
// the application's default, at the platform's default size. The error box
// uses it too, and so do the widgets that lay out text in the default font
// while they are built, before they take the form's: no second face is loaded.
void UseProgramFont();

}  // namespace vintrel
