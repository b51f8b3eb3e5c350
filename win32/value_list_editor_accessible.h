#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>

#include <wrl/client.h>

#include "win32/accessible_object.h"

namespace vintrel {

class TValueListEditor;

// What a screen reader sees of the parameter table: a table named by the
// control's window text, with its title row and rows 1 to 6 as row objects,
// and their cells as simple elements. A key or value cell is named by its
// row's key and described by its column's caption; a value cell's value is its
// text. Each row and cell also has a child id of the table's own (RowChildId,
// CellChildId), so that an event on the table's window can name it.
class ValueListEditorAccessible final : public AccessibleObject {
public:
    // The table's object, answering for `table` until Disconnect.
    static Microsoft::WRL::ComPtr<ValueListEditorAccessible> ForTable(const TValueListEditor& table);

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
    // The table, shared by the table's object and its rows' objects.
    struct Link {
        const TValueListEditor* table;
    };
    // One part of the table: the table itself, a row, or a cell.
    struct Element {
        std::optional<int> row;
        std::optional<int> column;
    };

    ValueListEditorAccessible(std::shared_ptr<Link> link, std::optional<int> row,
                              Microsoft::WRL::ComPtr<ValueListEditorAccessible> table);

    // The element a child id names, relative to this object; none for an id
    // it does not have.
    std::optional<Element> ElementOf(const VARIANT& child) const;
    // Answers `answer(table, element)` about the element `child` names.
    template <typename Body>
    HRESULT AnswerAbout(const VARIANT& child, Body&& body) const;
    Microsoft::WRL::ComPtr<ValueListEditorAccessible> RowObject(int row);

    std::shared_ptr<Link> link_;
    // This object's row; none for the table's object.
    std::optional<int> row_;
    // A row's parent; none for the table's object.
    Microsoft::WRL::ComPtr<ValueListEditorAccessible> table_;
};

}  // namespace vintrel
