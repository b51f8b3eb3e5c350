#pragma once

#include <windows.h>

#include <optional>

#include <wrl/client.h>

#include "win32/table_accessible.h"

namespace vintrel {

class TValueListEditor;

// What the parameter table gives screen readers: the objects for the table
// and for its editor, made when the first client asks, and the events that
// tell of a row move and of a changed value.
class TableAccessibility {
public:
    explicit TableAccessibility(const TValueListEditor& table) : table_(table) {}
    // Clients may hold the objects longer than the table lives.
    ~TableAccessibility() { Disconnect(); }
    TableAccessibility(const TableAccessibility&) = delete;
    TableAccessibility& operator=(const TableAccessibility&) = delete;

    // The answers to WM_GETOBJECT on the table's window and on the editor's;
    // none where the system's own object is the answer.
    std::optional<LRESULT> AnswerForTable(WPARAM wParam, LPARAM lParam);
    std::optional<LRESULT> AnswerForEditor(HWND editor, WPARAM wParam, LPARAM lParam);

    // The editor has moved to `row`.
    void RowMoved(int row) const;
    // The value of data row `row` has changed.
    void ValueChanged(int row) const;

    // The table is gone: every object handed out fails from now on.
    void Disconnect();

private:
    Microsoft::WRL::ComPtr<TableAccessible> TableObject();

    const TValueListEditor& table_;
    Microsoft::WRL::ComPtr<TableAccessible> tableObject_;
};

}  // namespace vintrel
