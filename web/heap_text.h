#pragma once

#include <cstddef>
#include <string_view>

namespace vintrel::web {

// A text JavaScript wrote on the heap for a call: UTF-8, not terminated.
struct HeapText {
    const char* data;
    std::size_t size;

    std::string_view View() const { return {data, size}; }
};

// Keeps `bytes` for JavaScript to read once the call returns (through
// vintrel_result_data and vintrel_result_size); the one before is dropped.
// Never throws: out of memory, the result is empty.
void SetResult(std::string_view bytes) noexcept;

}  // namespace vintrel::web
