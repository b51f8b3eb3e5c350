#pragma once

#include <functional>
#include <type_traits>
#include <utility>

namespace vintrel {

// Where the windows' event handlers report an exception they let through. It
// is called inside the catch block, with the exception being handled; the
// application object installs its error box here for as long as it exists.
inline std::function<void()> ExceptionHook;

inline void ReportToExceptionHook()
{
    if (ExceptionHook) {
        ExceptionHook();
    }
}

// Runs a handler of ours where a toolkit's, Windows' or the browser's frames
// call it, so that no exception leaves it: whatever it throws goes to
// `report`, called inside the catch block. The handler's result is then what
// the report gives, or an empty one when it gives nothing, and the program
// goes on. Nor does what the report throws leave: the result is empty then.
template <typename Handler, typename Report>
auto Guarded(Handler&& handler, Report&& report) noexcept -> decltype(handler())
{
    using Result = decltype(handler());
    try {
        return std::forward<Handler>(handler)();
    } catch (...) {
        try {
            if constexpr (std::is_void_v<decltype(report())>) {
                report();
                return Result();
            } else {
                return report();
            }
        } catch (...) {
            return Result();
        }
    }
}

// The windows' handlers: to the hook.
template <typename Handler>
auto Guarded(Handler&& handler) noexcept -> decltype(handler())
{
    return Guarded(std::forward<Handler>(handler), ReportToExceptionHook);
}

}  // namespace vintrel
