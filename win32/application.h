#pragma once

#include <windows.h>

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "win32/base_window.h"
#include "win32/com_apartment.h"
#include "win32/form.h"
#include "win32/handles.h"

namespace vintrel {

// The application object: the title, the hidden application window that owns
// every other window of the program and carries its taskbar entry, the main
// form, the event loop, and the one place where errors reach the user.
// The application window (Handle()) owns the main form and every error box.
class TApplication : public BaseWindow<TApplication> {
public:
    explicit TApplication(HINSTANCE instance);
    ~TApplication();

    HINSTANCE Instance() const { return instance_; }
    // The caption of the application window, at most 255 characters.
    std::wstring Title() const;
    TForm* MainForm() const { return mainForm_; }
    bool Terminated() const { return terminated_; }

    void Initialize() {}

    // Builds a form owned by the application; the first one becomes the main
    // form. `reference` holds the form while it exists and stays empty if
    // building it fails.
    template <class Form>
    void CreateForm(Form*& reference);

    // Shows the main form as the launcher asked and runs the event loop until
    // the program ends.
    void Run();

    // Reports the exception being handled; call it from inside a catch block.
    void HandleException();
    void ShowException(const std::exception& error);
    // A message box owned by the application window and modal to the whole
    // program; the window that was active before gets the keyboard back.
    int MessageBox(const std::wstring& text, const std::wstring& caption, UINT flags);

    // Asks the event loop to end after the messages already queued.
    void Terminate();

    // Starts COM on the program's thread at the first call, which a screen
    // reader's first request makes, for the rest of the program; true when it
    // can be used.
    bool UseCom();

    LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    void CreateApplicationWindow();
    void ShowMainForm(int showCommand);
    void RestoreFromMinimized();
    void ReadDecimalSeparator();

    HINSTANCE instance_;
    UniqueIcon bigIcon_;
    UniqueIcon smallIcon_;
    UINT taskbarCreatedMessage_;
    TForm* mainForm_ = nullptr;
    bool terminated_ = false;
    // Before the forms, so that it ends after them and the objects they
    // handed to screen readers.
    std::optional<ComApartment> com_;
    std::vector<std::unique_ptr<TForm>> forms_;
};

// The one application object of the process, while it exists.
extern TApplication* Application;

template <class Form>
void TApplication::CreateForm(Form*& reference)
{
    reference = nullptr;
    forms_.reserve(forms_.size() + 1);
    auto form = std::make_unique<Form>(*this);
    reference = form.get();
    if (!mainForm_) {
        mainForm_ = form.get();
    }
    forms_.push_back(std::move(form));
}

}  // namespace vintrel
