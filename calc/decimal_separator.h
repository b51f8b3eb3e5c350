#pragma once

#include <string_view>

namespace vintrel {

// The one separator both number conversions read at every call. Only the
// regional settings change it: at start-up and on every settings-change notice.
extern char DecimalSeparator;

// The separator a regional setting (UTF-8 text) yields: the setting itself when
// it is exactly one single-byte character, "." otherwise (longer, empty, or a
// character that does not fit in one byte of a value text).
char DecimalSeparatorFromSetting(std::string_view setting);

}  // namespace vintrel
