#pragma once

#include <windows.h>

#include <oleacc.h>

#include <optional>
#include <string>

namespace vintrel {

class TValueListEditor;

// What the table's accessible object and its rows' objects share: the table
// they answer for, none once it is gone.
struct TableLink {
    const TValueListEditor* table;
};

// `body(table)` while the table lives; after, every question fails as
// disconnected.
template <typename Body>
HRESULT WhileConnected(const TableLink& link, Body&& body)
{
    return link.table ? body(*link.table) : RPC_E_DISCONNECTED;
}

// One row of the table, as a screen reader sees it, or one of its cells: no
// column for the row itself.
struct TablePart {
    int row;
    std::optional<int> column;
};

// The answers about a row or a cell, the same whether a client asks the table
// or the row. A key or value cell is named by its row's key and described by
// its column's caption; a value cell's value is its text; the title row's
// cells are named by their captions.
HRESULT PartName(const TValueListEditor& table, const TablePart& part, BSTR* name);
HRESULT PartValue(const TValueListEditor& table, const TablePart& part, BSTR* value);
HRESULT PartDescription(const TValueListEditor& table, const TablePart& part, BSTR* description);
HRESULT PartRole(const TablePart& part, VARIANT* role);
HRESULT PartState(const TValueListEditor& table, const TablePart& part, VARIANT* state);
HRESULT PartLocation(const TValueListEditor& table, const TablePart& part, long* left, long* top, long* width,
                     long* height);

std::wstring CellText(const TValueListEditor& table, int column, int row);
bool HasFocus(HWND window);

// `area` of the table's client area, on the screen.
HRESULT ReturnLocation(const TValueListEditor& table, RECT area, long* left, long* top, long* width, long* height);

}  // namespace vintrel
