#pragma once

namespace vintrel {

// The decimal separator of the user's LC_NUMERIC locale by the window's rule
// (one character, else "."). The process stays in the "C" locale afterwards,
// so nothing else is read or written by regional rules.
char RegionalDecimalSeparator();

}  // namespace vintrel
