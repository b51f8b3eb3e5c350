#pragma once

#include <optional>

#include "shell/editor_key.h"

namespace vintrel::table_rules {

// What the parameter table does with a key, a wheel turn or a dragged column
// boundary, the same in every front end. Rows are table rows: the current
// cell is always on rows 1 to 6. Column widths are those of the cells, without
// the 1-pixel grid line to the right of each.

// The row that becomes current on a row key (Up, Down, PageUp, PageDown);
// rows are never added, so it stays in 1 to 6. None for any other key.
std::optional<int> RowAfterKey(EditorKey key, bool control, int currentRow);

// One row up for a wheel turned away from the user, one down towards.
int RowAfterWheel(int angleDelta, int currentRow);

inline constexpr int kGridLineWidth = 1;

// The value column always keeps room for its editor to show a few digits and
// the caret.
inline constexpr int kMinValueColumnWidth = 40;

// The key column width taken when the user drags the boundary to `requested`:
// none when it is 1 pixel or less, and never so wide that the value column
// would drop below its minimum in a table `clientWidth` wide.
std::optional<int> DraggedKeyColumnWidth(int requested, int clientWidth);

// The value column's width that makes the two columns and their grid lines
// fill the table exactly.
int FittedValueColumnWidth(int clientWidth, int keyColumnWidth);

}  // namespace vintrel::table_rules
