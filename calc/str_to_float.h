#pragma once

#include <string_view>

#include "calc/extended.h"

namespace vintrel {

// The extended value of a value text, read with the current DecimalSeparator.
// Throws EConvertError quoting the text when it is not a number or its value
// overflows the extended range; never raises an arithmetic fault. Over the
// program's Extended unless a caller names the other backend, as the tests
// holding both to the same bits do.
template <class Ext = Extended>
Ext StrToFloat(std::string_view text);

}  // namespace vintrel

#include "calc/basic_str_to_float.h"
