#pragma once

#include <windows.h>

#include <memory>

#include <wrl/client.h>

#include "win32/accessible_object.h"
#include "win32/table_parts.h"

namespace vintrel {

class TValueListEditor;

// What a screen reader sees of the parameter table: a table named by the
// control's window text, with its title row and rows 1 to 6 as row objects
// (RowAccessible). Each row and cell also has a child id of the table's own
// (RowChildId, CellChildId), so that an event on the table's window can name
// it.
class TableAccessible final : public AccessibleObject {
public:
    // The table's object, answering for `table` until Disconnect.
    static Microsoft::WRL::ComPtr<TableAccessible> Create(const TValueListEditor& table);

    static LONG RowChildId(int row);
    static LONG CellChildId(int column, int row);

    // The table is gone: from now on every question fails as disconnected,
    // also of the rows and the editor's object that clients still hold.
    void Disconnect();

    // The name of the value editor on the current row: that row's key.
    HRESULT EditorName(BSTR* name);
    // Its description: the value column's caption.
    HRESULT EditorDescription(BSTR* description);

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override;
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override;

private:
    explicit TableAccessible(std::shared_ptr<TableLink> link);

    // Answers `body(table)` about the table itself.
    template <typename Body>
    HRESULT AnswerAsTable(Body&& body) const;
    // Answers about what `child` names: `self(table)` about the table itself,
    // `part(table, part)` about one of its rows or cells.
    template <typename Self, typename Part>
    HRESULT AnswerAbout(const VARIANT& child, Self&& self, Part&& part) const;
    Microsoft::WRL::ComPtr<IDispatch> RowObject(int row);

    std::shared_ptr<TableLink> link_;
};

}  // namespace vintrel
