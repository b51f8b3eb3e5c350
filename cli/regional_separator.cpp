/*
 * Switches LC_NUMERIC to the user's locale just long enough to read its decimal point.
 */
#include "cli/regional_separator.h"

#include <clocale>
#include <string>

#include "calc/decimal_separator.h"

namespace vintrel {

char RegionalDecimalSeparator()
{
    if (std::setlocale(LC_NUMERIC, "") == nullptr) {
        return DecimalSeparatorFromSetting("");
    }
    // Copied because the next setlocale call may overwrite what localeconv points to.
    const std::string setting = std::localeconv()->decimal_point;
    std::setlocale(LC_NUMERIC, "C");
    return DecimalSeparatorFromSetting(setting);
}

}  // namespace vintrel
