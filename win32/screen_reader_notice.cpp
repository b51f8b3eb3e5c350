#include "win32/screen_reader_notice.h"

#include <wrl/client.h>

namespace vintrel {
namespace {

// The notification arrived with Windows 10 1709, after the headers the
// program is built with: looked up by name, in the system's own folder, when
// first needed, so that the program starts without UI Automation's library.
// The element provider is only passed on, so it is an IUnknown here (MinGW's
// UI Automation header does not compile as C++).
using HostProviderFromHwnd = HRESULT(WINAPI*)(HWND, IUnknown** provider);
using RaiseNotificationEvent = HRESULT(WINAPI*)(IUnknown* provider, int kind, int processing, BSTR displayString,
                                                BSTR activityId);
constexpr int kActionCompleted = 2;      // NotificationKind_ActionCompleted
constexpr int kImportantMostRecent = 1;  // NotificationProcessing_ImportantMostRecent

struct UiaFunctions {
    HostProviderFromHwnd hostProvider = nullptr;
    RaiseNotificationEvent raiseNotification = nullptr;
};

UiaFunctions LoadUiaFunctions()
{
    const HMODULE library = LoadLibraryExW(L"uiautomationcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!library) {
        return {};
    }
    return {reinterpret_cast<HostProviderFromHwnd>(
                reinterpret_cast<void*>(GetProcAddress(library, "UiaHostProviderFromHwnd"))),
            reinterpret_cast<RaiseNotificationEvent>(
                reinterpret_cast<void*>(GetProcAddress(library, "UiaRaiseNotificationEvent")))};
}

// A BSTR for one call.
class Bstr {
public:
    explicit Bstr(const std::wstring& text) : text_(SysAllocStringLen(text.data(), static_cast<UINT>(text.size()))) {}
    ~Bstr() { SysFreeString(text_); }
    Bstr(const Bstr&) = delete;
    Bstr& operator=(const Bstr&) = delete;

    BSTR Get() const { return text_; }

private:
    BSTR text_;
};

}  // namespace

void NotifyScreenReader(HWND window, const std::wstring& text)
{
    static const UiaFunctions uia = LoadUiaFunctions();
    if (!uia.hostProvider || !uia.raiseNotification) {
        return;
    }
    Microsoft::WRL::ComPtr<IUnknown> provider;
    if (FAILED(uia.hostProvider(window, provider.GetAddressOf()))) {
        return;
    }
    const Bstr display(text);
    const Bstr activity(L"Vintrel.TurnCount");
    uia.raiseNotification(provider.Get(), kActionCompleted, kImportantMostRecent, display.Get(), activity.Get());
}

}  // namespace vintrel
