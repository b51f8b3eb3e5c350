// An exception thrown where Windows called our code reaches its report, and
// the program goes on. On 32-bit Windows the compiler's exceptions unwind by
// DWARF-2 tables, which cannot pass through Windows' own frames: had one left
// a window procedure or an accessible object's method, the program would end
// here instead.
#include <gtest/gtest.h>

#include <windows.h>

#include <oleacc.h>

#include <stdexcept>
#include <string>

#include "shell/exception_hook.h"
#include "win32/accessible_object.h"
#include "win32/base_window.h"
#include "win32/com_apartment.h"

namespace vintrel {
namespace {

constexpr UINT ThrowMessage = WM_APP;
constexpr UINT AnswerMessage = WM_APP + 1;
constexpr LRESULT Answered = 42;

// Its child count throws; its name is answered.
class ThrowingAccessible : public AccessibleObject {
public:
    ThrowingAccessible() = default;

    HRESULT STDMETHODCALLTYPE get_accChildCount(long*) override
    {
        return Answer([]() -> HRESULT { throw std::runtime_error("thrown while asked for the child count"); });
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT, BSTR* name) override
    {
        return Answer([&] { return ReturnText(L"answered", name); });
    }
};

// Throws on ThrowMessage and answers AnswerMessage.
class ThrowingWindow : public BaseWindow<ThrowingWindow> {
public:
    ThrowingWindow()
    {
        WNDCLASSEXW windowClass = {};
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"VintrelThrowingWindow";
        CreateHandle(windowClass, 0, L"", WS_OVERLAPPEDWINDOW, RECT{0, 0, 200, 100}, nullptr);
    }

    LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        switch (message) {
        case ThrowMessage:
            throw std::runtime_error("thrown in a window procedure");
        case AnswerMessage:
            return Answered;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }
};

// Counts what reaches the hook, and the error's text, for the test's life.
struct HookedReports {
    int count = 0;
    std::string lastText;

    HookedReports()
    {
        ExceptionHook = [this] {
            ++count;
            try {
                throw;
            } catch (const std::exception& e) {
                lastText = e.what();
            }
        };
    }
    ~HookedReports() { ExceptionHook = nullptr; }
};

TEST(ExceptionsThroughWindows, AWindowProcedureReportsWhatItThrowsSentOrPostedAndGoesOn)
{
    const HookedReports reports;
    const ThrowingWindow window;

    EXPECT_EQ(SendMessageW(window.Handle(), ThrowMessage, 0, 0), 0);
    EXPECT_EQ(reports.count, 1);
    EXPECT_EQ(reports.lastText, "thrown in a window procedure");

    ASSERT_TRUE(PostMessageW(window.Handle(), ThrowMessage, 0, 0));
    MSG message;
    ASSERT_TRUE(PeekMessageW(&message, window.Handle(), ThrowMessage, ThrowMessage, PM_REMOVE));
    DispatchMessageW(&message);
    EXPECT_EQ(reports.count, 2);

    EXPECT_EQ(SendMessageW(window.Handle(), AnswerMessage, 0, 0), Answered);
    EXPECT_EQ(reports.count, 2);
}

// Windows' own AccessibleChildren asks the object for its child count.
TEST(ExceptionsThroughWindows, AnAccessibleObjectAnswersEFailForWhatItThrowsAndGoesOn)
{
    const ComApartment apartment;
    ASSERT_TRUE(apartment.Usable());
    IAccessible* const accessible = new ThrowingAccessible;

    VARIANT children[1];
    long obtained = -1;
    EXPECT_EQ(AccessibleChildren(accessible, 0, 1, children, &obtained), E_FAIL);

    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    EXPECT_EQ(accessible->get_accName(self, &name), S_OK);
    EXPECT_STREQ(name, L"answered");
    SysFreeString(name);
    accessible->Release();
}

}  // namespace
}  // namespace vintrel
