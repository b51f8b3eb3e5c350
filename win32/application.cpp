#include "win32/application.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "calc/decimal_separator.h"
#include "shell/application_title.h"
#include "shell/error_text.h"
#include "shell/exception_hook.h"
#include "win32/text.h"

namespace vintrel {

TApplication* Application = nullptr;

namespace {

constexpr wchar_t kWindowClass[] = L"TApplication";
// The icon resource of the executable, named in vintrel.rc.
constexpr wchar_t kMainIconName[] = L"MAINICON";
constexpr DWORD kWindowStyle = WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX;

std::u16string LowerCase(std::u16string_view text)
{
    std::wstring lowered(text.begin(), text.end());
    CharLowerW(lowered.data());
    return std::u16string(lowered.begin(), lowered.end());
}

// The title from the executable's path, read into a buffer of 256 characters
// as the title has always been: a longer path is cut to what fits.
std::wstring TitleOfThisProgram()
{
    std::array<wchar_t, 256> path{};
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    const std::u16string_view pathText(reinterpret_cast<const char16_t*>(path.data()),
                                       std::min<std::size_t>(length, path.size() - 1));
    const std::u16string title = ApplicationTitleFromPath(pathText, u"\\", LowerCase);
    return std::wstring(title.begin(), title.end());
}

UniqueIcon LoadMainIcon(HINSTANCE instance, int systemMetricWidth, int systemMetricHeight)
{
    return UniqueIcon(
        static_cast<HICON>(LoadImageW(instance, kMainIconName, IMAGE_ICON, GetSystemMetrics(systemMetricWidth),
                                      GetSystemMetrics(systemMetricHeight), 0)));
}

// Disables every enabled, visible top-level window of this thread for as long
// as it lives, and enables again exactly those.
class ThreadWindowsDisabled {
public:
    ThreadWindowsDisabled()
    {
        // Room reserved up front: the callback must not allocate, since
        // nothing may be thrown through Windows' enumeration.
        disabled_.reserve(kMostWindows);
        EnumThreadWindows(GetCurrentThreadId(), &ThreadWindowsDisabled::DisableOne, reinterpret_cast<LPARAM>(this));
    }
    ~ThreadWindowsDisabled()
    {
        for (HWND window : disabled_) {
            EnableWindow(window, TRUE);
        }
    }
    ThreadWindowsDisabled(const ThreadWindowsDisabled&) = delete;
    ThreadWindowsDisabled& operator=(const ThreadWindowsDisabled&) = delete;

private:
    static constexpr std::size_t kMostWindows = 64;

    static BOOL CALLBACK DisableOne(HWND window, LPARAM self) noexcept
    {
        auto& disabled = reinterpret_cast<ThreadWindowsDisabled*>(self)->disabled_;
        if (IsWindowVisible(window) && IsWindowEnabled(window) && disabled.size() < kMostWindows) {
            disabled.push_back(window);
            EnableWindow(window, FALSE);
        }
        return TRUE;
    }

    std::vector<HWND> disabled_;
};

}  // namespace

TApplication::TApplication(HINSTANCE instance)
    : instance_(instance), taskbarCreatedMessage_(RegisterWindowMessageW(L"TaskbarCreated"))
{
    ReadDecimalSeparator();
    bigIcon_ = LoadMainIcon(instance, SM_CXICON, SM_CYICON);
    smallIcon_ = LoadMainIcon(instance, SM_CXSMICON, SM_CYSMICON);
    CreateApplicationWindow();
    Application = this;
    ExceptionHook = [this] { HandleException(); };
}

TApplication::~TApplication()
{
    mainForm_ = nullptr;
    forms_.clear();
    ExceptionHook = nullptr;
    Application = nullptr;
}

void TApplication::CreateApplicationWindow()
{
    WNDCLASSEXW windowClass = {};
    windowClass.hInstance = instance_;
    windowClass.lpszClassName = kWindowClass;
    windowClass.hIcon = bigIcon_.get();
    windowClass.hIconSm = smallIcon_.get();
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // Zero size, in the middle of the screen: it is never seen, only its
    // caption and icon, on the taskbar.
    const int x = GetSystemMetrics(SM_CXSCREEN) / 2;
    const int y = GetSystemMetrics(SM_CYSCREEN) / 2;
    CreateHandle(windowClass, 0, TitleOfThisProgram().c_str(), kWindowStyle, {x, y, x, y}, nullptr);
    SendMessageW(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon_.get()));
    SendMessageW(Handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_.get()));
}

std::wstring TApplication::Title() const
{
    std::array<wchar_t, kMaxTitleLength + 1> title{};
    const int length = GetWindowTextW(Handle(), title.data(), static_cast<int>(title.size()));
    return std::wstring(title.data(), static_cast<std::size_t>(std::max(length, 0)));
}

void TApplication::Run()
{
    if (!mainForm_) {
        return;
    }
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    ShowMainForm((startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow : SW_SHOWDEFAULT);

    while (!terminated_) {
        MSG message;
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0 || got == -1) {
            terminated_ = true;
            break;
        }
        Guarded([&] {
            // The form's own keys, then the system's dialog keys, which the
            // form takes from it as a window with WS_EX_CONTROLPARENT.
            if (!mainForm_->IsDialogKey(message) && !IsDialogMessageW(mainForm_->Handle(), &message)) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
        });
    }
}

// The launcher may ask for a maximised start, or for one with only the
// taskbar entry showing; anything else shows the form as designed.
void TApplication::ShowMainForm(int showCommand)
{
    HWND form = mainForm_->Handle();
    switch (showCommand) {
    case SW_SHOWMINNOACTIVE:
        ShowWindow(Handle(), SW_SHOWMINNOACTIVE);
        break;
    case SW_SHOWMAXIMIZED:
        ShowWindow(Handle(), SW_SHOWNA);
        ShowWindow(form, SW_SHOWMAXIMIZED);
        break;
    default:
        ShowWindow(Handle(), SW_SHOWNA);
        ShowWindow(form, SW_SHOWNORMAL);
        break;
    }
}

void TApplication::RestoreFromMinimized()
{
    if (mainForm_) {
        ShowWindow(mainForm_->Handle(), SW_SHOWNORMAL);
        SetActiveWindow(mainForm_->Handle());
    }
}

// What it throws when not even the box can be shown, Guarded drops: the loop
// goes on regardless.
void TApplication::HandleException()
{
    // A press or drag in progress must not go on behind the error box.
    if (HWND capture = GetCapture()) {
        SendMessageW(capture, WM_CANCELMODE, 0, 0);
    }
    WithCurrentException([this](const std::exception& error) { ShowException(error); });
}

void TApplication::ShowException(const std::exception& error)
{
    MessageBox(ToUtf16(ErrorBoxText(error)), Title(), MB_OK | MB_ICONERROR);
}

int TApplication::MessageBox(const std::wstring& text, const std::wstring& caption, UINT flags)
{
    HWND previouslyActive = GetActiveWindow();
    int result = 0;
    {
        ThreadWindowsDisabled disabled;
        result = ::MessageBoxW(Handle(), text.c_str(), caption.c_str(), flags);
    }
    if (previouslyActive && IsWindow(previouslyActive)) {
        SetActiveWindow(previouslyActive);
    }
    return result;
}

void TApplication::Terminate() { PostQuitMessage(0); }

bool TApplication::UseCom()
{
    if (!com_) {
        com_.emplace();
    }
    return com_->Usable();
}

void TApplication::ReadDecimalSeparator()
{
    std::array<wchar_t, 8> setting{};
    const int length =
        GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, setting.data(), static_cast<int>(setting.size()));
    // A setting that cannot be read, or is too long for the buffer, is not one character.
    const std::wstring_view text(setting.data(), length > 0 ? static_cast<std::size_t>(length - 1) : 0);
    DecimalSeparator = DecimalSeparatorFromSetting(ToUtf8(text));
}

LRESULT TApplication::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == taskbarCreatedMessage_) {
        ReadDecimalSeparator();
        return DefWindowProcW(window, message, wParam, lParam);
    }
    switch (message) {
    case WM_SETTINGCHANGE:
        ReadDecimalSeparator();
        break;
    case WM_CLOSE:
        // The taskbar entry's Close closes the main form, which ends the program.
        if (mainForm_) {
            PostMessageW(mainForm_->Handle(), WM_CLOSE, 0, 0);
        }
        return 0;
    case WM_QUERYENDSESSION:
        return TRUE;
    case WM_ENDSESSION:
        if (wParam) {
            terminated_ = true;
            PostQuitMessage(0);
        }
        return 0;
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == SC_RESTORE && IsIconic(window)) {
            DefWindowProcW(window, message, wParam, lParam);
            RestoreFromMinimized();
            return 0;
        }
        break;
    case WM_SETFOCUS:
        // Activating the program through its taskbar entry activates the main form.
        if (mainForm_ && IsWindowVisible(mainForm_->Handle()) && IsWindowEnabled(mainForm_->Handle())) {
            SetActiveWindow(mainForm_->Handle());
            return 0;
        }
        break;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace vintrel
