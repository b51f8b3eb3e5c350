#pragma once

namespace vintrel {

// The decimal separator of the user's LC_NUMERIC locale by the window's rule
// (one character, else "."). The process stays in the "C" locale afterwards,
// so nothing else is read or written by regional rules. A locale that cannot
// be set throws std::runtime_error naming it, rather than reading numbers by
// another's rule.
char RegionalDecimalSeparator();

}  // namespace vintrel
