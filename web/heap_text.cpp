/*
 * Keeps the latest result in one static string, which SetResult overwrites and the two exported
 * functions give to JavaScript as an address and a length.
 */
#include "web/heap_text.h"

#include <string>

#include <emscripten/emscripten.h>

namespace vintrel::web {
namespace {

std::string& Result()
{
    static std::string result;
    return result;
}

}  // namespace

void SetResult(std::string_view bytes) noexcept
{
    try {
        Result().assign(bytes);
    } catch (...) {
        // Clearing allocates nothing, so this path cannot throw in turn.
        Result().clear();
    }
}

}  // namespace vintrel::web

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* vintrel_result_data() { return vintrel::web::Result().data(); }

EMSCRIPTEN_KEEPALIVE std::size_t vintrel_result_size() { return vintrel::web::Result().size(); }

}  // extern "C"
