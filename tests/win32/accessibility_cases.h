#pragma once

#include "tests/win32/driver_harness.h"

namespace vintrel::driver {

// Through Microsoft Active Accessibility from the driver's process: the
// table's objects with every field name and value, and the editor named
// after its row as it moves.
void TheTableItsFieldsAndTheEditorAreFound(const Paths& paths);

// The WinEvents a screen reader hooks: a focus and name change naming the new
// field on each row move, and the turn count row's value change after a
// calculation.
void EachRowMoveAndCalculationIsHeard(const Paths& paths);

}  // namespace vintrel::driver
