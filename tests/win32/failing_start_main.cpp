// The real entry function with a main form that cannot be built: start-up
// must show one error box and end with exit code 0, the form never shown.
#include <windows.h>

#include "calc/exceptions.h"
#include "win32/entry.h"

namespace {

class UnbuildableForm : public vintrel::TForm {
public:
    explicit UnbuildableForm(vintrel::TApplication&)
    {
        throw vintrel::EConvertError("The form description could not be read");
    }
    HWND Handle() const override { return nullptr; }
    bool IsDialogKey(const MSG&) override { return false; }
};

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    UnbuildableForm* form = nullptr;
    return vintrel::RunWinMain(instance, form);
}
