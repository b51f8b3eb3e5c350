#pragma once

#include <functional>

namespace vintrel {

// Where the windows' event handlers report an exception they let through. It
// is called inside the catch block, with the exception being handled; the
// application object installs its error box here for as long as it exists.
inline std::function<void()> ExceptionHook;

// Runs an event handler of ours so that no exception leaves it into the
// toolkit's or Windows' frames: whatever it throws goes to the hook, the
// handler's result is an empty one, and the program goes on.
template <typename Handler>
auto Guarded(Handler&& handler) noexcept -> decltype(handler())
{
    try {
        return handler();
    } catch (...) {
        if (ExceptionHook) {
            ExceptionHook();
        }
        return decltype(handler())();
    }
}

}  // namespace vintrel
