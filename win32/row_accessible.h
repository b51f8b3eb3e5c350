#pragma once

#include <windows.h>

#include <memory>

#include <wrl/client.h>

#include "win32/accessible_object.h"
#include "win32/table_parts.h"

namespace vintrel {

// One row of the parameter table as a screen reader sees it: a row named by
// its key, whose children are its key cell (child id 1) and its value cell
// (2), simple elements answered here.
class RowAccessible final : public AccessibleObject {
public:
    // Row `row` of the table `link` names, a child of `table`'s object.
    static Microsoft::WRL::ComPtr<RowAccessible> Create(std::shared_ptr<const TableLink> link, int row,
                                                        Microsoft::WRL::ComPtr<IDispatch> table);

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
    RowAccessible(std::shared_ptr<const TableLink> link, int row, Microsoft::WRL::ComPtr<IDispatch> table);

    // Answers `body(table, part)` about the row or the cell `child` names.
    template <typename Body>
    HRESULT AnswerAbout(const VARIANT& child, Body&& body) const;

    std::shared_ptr<const TableLink> link_;
    int row_;
    Microsoft::WRL::ComPtr<IDispatch> table_;
};

}  // namespace vintrel
