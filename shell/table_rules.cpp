/*
 * Computes rows and column widths from its arguments alone, keeping no state. Row results are
 * clamped or fixed to the data rows, and both width functions rest on one sum: the two columns and
 * two grid lines make up the client width.
 */
#include "shell/table_rules.h"

#include <algorithm>

#include "calc/parameter_table.h"

namespace vintrel::table_rules {
namespace {

constexpr int kFirstRow = ParameterTable::kFirstDataRow;
constexpr int kLastRow = ParameterTable::kTurnCountRow;

int ClampRow(int row) { return std::clamp(row, kFirstRow, kLastRow); }

}  // namespace

std::optional<int> RowAfterKey(EditorKey key, bool control, int currentRow)
{
    switch (key) {
    case EditorKey::Up:
        return control ? kFirstRow : ClampRow(currentRow - 1);
    case EditorKey::Down:
        return control ? kLastRow : ClampRow(currentRow + 1);
    case EditorKey::PageUp:
        // Every row is always in view, so a page is the whole table.
        return kFirstRow;
    case EditorKey::PageDown:
        return kLastRow;
    default:
        return std::nullopt;
    }
}

int RowAfterWheel(int angleDelta, int currentRow)
{
    if (angleDelta == 0) {
        return ClampRow(currentRow);
    }
    // Only the sign counts: a delta of 240 moves one row, as 120 does.
    return ClampRow(currentRow + (angleDelta > 0 ? -1 : 1));
}

std::optional<int> DraggedKeyColumnWidth(int requested, int clientWidth)
{
    // The sum is symmetric, so the value column's minimum gives the key column's maximum: 300 - 40
    // - 2 = 258.
    const int widest = FittedValueColumnWidth(clientWidth, kMinValueColumnWidth);
    const int width = std::min(requested, widest);
    if (width <= 1) {
        return std::nullopt;
    }
    return width;
}

int FittedValueColumnWidth(int clientWidth, int keyColumnWidth)
{
    return clientWidth - keyColumnWidth - 2 * kGridLineWidth;
}

}  // namespace vintrel::table_rules
