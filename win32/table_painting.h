#pragma once

#include <windows.h>

#include "calc/parameter_table.h"
#include "win32/cell_layout.h"

namespace vintrel {

// Draws the parameter table into `dc`, whose font is the table's: the title
// row and the key column on the button face, the value cells on the window's
// colour, a grid line between all cells. The editor, a window of its own,
// draws itself over the current value cell.
void PaintTable(HDC dc, const RECT& client, const ParameterTable& table, const CellLayout& cells);

}  // namespace vintrel
