// Vintrel for Windows: how many primary turns to wind on a gate-drive
// transformer, as one native Win32 program.
//
// The chain, one click at a time: the value texts of rows 1 to 5 of the
// parameter table (calc/parameter_table) → StrToFloat → scaled to SI units and
// held as doubles → N = (D × U) / ((f × Ae) × Bs) in extended precision
// (calc/turn_count) → FloatToStr → the value text of row 6. The table control
// (win32/value_list_editor) owns the one parameter table and shows it; the main
// form (win32/main_window) runs the calculation on it; the application object
// (win32/application) owns the main form and shows every error in its error box.
#include <windows.h>

#include "win32/entry.h"
#include "win32/main_window.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    vintrel::TForm1* Form1 = nullptr;
    return vintrel::RunWinMain(instance, Form1);
}
