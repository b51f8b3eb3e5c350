#pragma once

#include <concepts>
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

// A question a toolkit asks of us (a model's data, a section's size): an error
// gives the empty answer and no box, as the question is not the user's command
// and would be asked again at the next paint.
template <typename Handler>
auto GuardedAnswer(Handler&& handler) noexcept -> decltype(handler())
{
    return Guarded(std::forward<Handler>(handler), [] {});
}

// A handler for a toolkit to call later, as a signal's slot or a callback:
// every call runs it through Guarded, to the hook. The call takes whatever
// arguments the handler takes, and no others, so that a toolkit that offers
// more (a signal's trailing arguments) can tell how many the handler wants.
template <typename Handler>
auto GuardedCallback(Handler handler)
{
    return [handler = std::move(handler)](
               auto&&... arguments) noexcept -> void requires std::invocable<const Handler&, decltype(arguments)...>
    {
        Guarded([&] { std::invoke(handler, std::forward<decltype(arguments)>(arguments)...); });
    };
}

}  // namespace vintrel
