// In place of the program's lookup: none of the functions Windows 10 added for
// each monitor's resolution, as on Windows 7 SP1 and 8.1. Linked before the
// program's library, so that the library's own lookup is never taken in.
#include "win32/per_monitor_functions.h"

namespace vintrel {

PerMonitorFunctions LookUpPerMonitorFunctions() { return {}; }

}  // namespace vintrel
