#pragma once

#include <functional>

namespace vintrel {

// Calls `onSignal` from the event loop when the process is asked to end
// (SIGTERM, SIGINT), so that it ends as a closed session would: the loop stops
// and the program returns normally.
void InstallTerminationSignals(std::function<void()> onSignal);

}  // namespace vintrel
