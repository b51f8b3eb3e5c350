#pragma once

#include <windows.h>

#include "win32/form_description.h"

namespace vintrel {

// Where the parameter table's cells are: the widths of its two columns and the
// height of its rows, each without the grid line beside or below it. The value
// column always fills what the key column leaves of the table's client width.
class CellLayout {
public:
    int KeyColumnWidth() const { return keyColumnWidth_; }
    int ValueColumnWidth() const { return valueColumnWidth_; }
    int RowHeight() const { return rowHeight_; }

    // A cell's area in the table's client coordinates.
    RECT CellRect(int column, int row) const;
    // The table row at `y`; -1 above the table.
    int RowAt(int y) const;

    void FitValueColumn(int clientWidth);
    void SetKeyColumnWidth(int width, int clientWidth);
    // The rows and the key column grow with the text: the rows from their
    // designed height, the key column from its width now, so that a width
    // the user dragged keeps its proportion.
    void Scale(int textHeight, int clientWidth);

private:
    int keyColumnWidth_ = form_description::kKeyColumnWidth;
    int valueColumnWidth_ = form_description::kValueColumnWidth;
    int rowHeight_ = form_description::kRowHeight;
    // The height of the text the cells are sized for.
    int textHeight_ = form_description::kTextHeight;
};

}  // namespace vintrel
