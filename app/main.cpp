// Vintrel: how many primary turns to wind on a gate-drive transformer.
//
// The chain, one click at a time: the value texts of rows 1 to 5 of the
// parameter table (calc/parameter_table) → StrToFloat → scaled to SI units and
// held as doubles → N = (D × U) / ((f × Ae) × Bs) in extended precision
// (calc/turn_count) → FloatToStr → the value text of row 6. The table widget
// (ui/value_list_editor) owns the one parameter table and shows it; the main
// form (ui/main_window) runs the calculation on it; the application object
// (app/application) owns the main form and shows every error in its error box.
#include "app/entry.h"
#include "ui/main_window.h"

int main(int argc, char** argv)
{
    vintrel::TForm1* Form1 = nullptr;
    return vintrel::WinMain(argc, argv, Form1);
}
