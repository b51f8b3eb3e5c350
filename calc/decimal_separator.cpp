/*
 * Starts the shared separator as a point and accepts a setting only if it is one non-NUL ASCII
 * byte.
 */
#include "calc/decimal_separator.h"

namespace vintrel {

char DecimalSeparator = '.';

char DecimalSeparatorFromSetting(std::string_view setting)
{
    const bool singleAsciiCharacter = setting.size() == 1 && static_cast<unsigned char>(setting[0]) > 0 &&
                                      static_cast<unsigned char>(setting[0]) < 0x80;
    return singleAsciiCharacter ? setting[0] : '.';
}

}  // namespace vintrel
