#pragma once

#include <string_view>

namespace vintrel {

// Throws an Exception naming the failed Windows function and GetLastError().
[[noreturn]] void ThrowLastError(std::string_view function);

}  // namespace vintrel
