#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "calc/decimal_separator.h"

namespace vintrel::fuzzing {

// Stops the run with both outcomes when an invariant does not hold.
inline void Require(bool holds, std::string_view what, const std::string& first, const std::string& second)
{
    if (!holds) {
        std::fprintf(stderr, "%.*s\n  first:  %s\n  second: %s\n", static_cast<int>(what.size()), what.data(),
                     first.c_str(), second.c_str());
        std::abort();
    }
}

// The first input byte picks the separator in force; the rest is the text.
inline std::string_view TakeSeparator(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        DecimalSeparator = '.';
        return {};
    }
    DecimalSeparator = (data[0] & 1U) != 0 ? ',' : '.';
    return {reinterpret_cast<const char*>(data) + 1, size - 1};
}

}  // namespace vintrel::fuzzing
