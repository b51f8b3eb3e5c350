#pragma once

#include <windows.h>

#include "win32/application.h"
#include "win32/base_window.h"
#include "win32/form.h"
#include "win32/handles.h"
#include "win32/value_list_editor.h"

namespace vintrel {

// The main window, built from its form description: the help text, the
// parameter table and the calculate button.
class TForm1 : public TForm, public BaseWindow<TForm1> {
public:
    explicit TForm1(TApplication& application);

    HWND Handle() const override { return BaseWindow::Handle(); }
    bool IsDialogKey(const MSG& message) override;

    // The calculate command: the turn count of the table's inputs into row 6.
    void Button1Click();

    LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    struct Handles {
        HWND button1 = nullptr;
        HWND memo1 = nullptr;
    };

    void CreateFormWindow();
    void CreateControls();
    int LayOut(int pixelsPerInch);
    void OnDpiChanged(int pixelsPerInch, const RECT& suggested);
    void LeaveOnlyCloseInWindowMenu();
    void OnCommand(WORD id, WORD code);
    void OnActivate(WORD state, bool minimized);
    void RestoreFocus();
    void OnNextControl(WPARAM control, bool named);

    TApplication& application_;
    Handles handles_;
    TValueListEditor gdt_values_;
    UniqueFont font_;
    // The control that had the focus last, which gets it back when the window
    // is activated again.
    HWND focusedControl_ = nullptr;
};

}  // namespace vintrel
