#include "win32/table_painting.h"

#include <algorithm>
#include <string>

#include "shell/table_rules.h"
#include "win32/text.h"

namespace vintrel {
namespace {

constexpr int kKey = ParameterTable::kKeyColumn;
constexpr int kValue = ParameterTable::kValueColumn;
constexpr int kTitleRow = ParameterTable::kTitleRow;
constexpr int kLastRow = ParameterTable::kTurnCountRow;
constexpr int kGridLine = table_rules::kGridLineWidth;
constexpr int kTextInset = 2;
// A cell shows at most this many characters of its text: no cell is wider
// than that many pixels, and drawing all of a megabyte would only be slow. The
// table and the editor keep the whole text.
constexpr std::size_t kMostDrawnCharacters = 2048;

void DrawCell(HDC dc, const RECT& cell, const std::wstring& text, bool fixed)
{
    SetBkColor(dc, GetSysColor(fixed ? COLOR_BTNFACE : COLOR_WINDOW));
    SetTextColor(dc, GetSysColor(fixed ? COLOR_BTNTEXT : COLOR_WINDOWTEXT));
    const UINT length = static_cast<UINT>(std::min(text.size(), kMostDrawnCharacters));
    ExtTextOutW(dc, cell.left + kTextInset, cell.top + kTextInset, ETO_CLIPPED | ETO_OPAQUE, &cell, text.data(), length,
                nullptr);
}

void DrawGridLine(HDC dc, const RECT& line) { FillRect(dc, &line, GetSysColorBrush(COLOR_BTNSHADOW)); }

}  // namespace

void PaintTable(HDC dc, const RECT& client, const ParameterTable& table, const CellLayout& cells)
{
    FillRect(dc, &client, GetSysColorBrush(COLOR_WINDOW));
    for (int row = kTitleRow; row <= kLastRow; ++row) {
        for (int column : {kKey, kValue}) {
            const bool fixed = row == kTitleRow || column == kKey;
            DrawCell(dc, cells.CellRect(column, row), ToUtf16(table.Cells(column, row)), fixed);
        }
        const int lineY = cells.CellRect(kKey, row).bottom;
        DrawGridLine(dc, {0, lineY, cells.CellRect(kValue, row).right + kGridLine, lineY + kGridLine});
    }
    const int tableBottom = cells.CellRect(kKey, kLastRow).bottom + kGridLine;
    for (int x : {cells.CellRect(kKey, kTitleRow).right, cells.CellRect(kValue, kTitleRow).right}) {
        DrawGridLine(dc, {x, 0, x + kGridLine, tableBottom});
    }
}

}  // namespace vintrel
