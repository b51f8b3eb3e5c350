/*
 * Adopts the environment's LC_NUMERIC locale just long enough to read its decimal point, then puts
 * "C" back before the setting is turned into a single character.
 */
#include "cli/regional_separator.h"

#include <clocale>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "calc/decimal_separator.h"

namespace vintrel {
namespace {

// The locale LC_NUMERIC asks for, by the variables' order of precedence.
std::string RequestedLocale()
{
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable set to nothing counts as unset, so the next one is tried.
        if (value != nullptr && *value != '\0') {
            return value;
        }
    }
    return "";
}

}  // namespace

char RegionalDecimalSeparator()
{
    if (std::setlocale(LC_NUMERIC, "") == nullptr) {
        throw std::runtime_error("locale '" + RequestedLocale() +
                                 "' is not available (locale -a lists those installed)");
    }
    // Copied, because the next setlocale call may overwrite what localeconv points to.
    const std::string setting = std::localeconv()->decimal_point;
    std::setlocale(LC_NUMERIC, "C");
    return DecimalSeparatorFromSetting(setting);
}

}  // namespace vintrel
