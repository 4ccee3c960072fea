#pragma once
#include "platform/Platform.h"
#include "settings/BarSettings.h"

namespace tav {

// Reads the Windows version and the system's language into the shared state. The language chooses
// the interface's texts, so the first window is made after this.
void ReadSystemFacts(Platform& platform, SharedState& state);

}  // namespace tav
