#pragma once
#include <cstdint>

#include "platform/Desktop.h"

namespace tav {

// Whether a full-screen program (a game, a video, a slide show) has the foreground on the monitor whose
// whole rectangle is `monitor`, so that the edges there are its own; the lock screen and a screen saver
// take every monitor's. `ownProcess` is this program's: its windows never count. Asks the system at the
// time of the call, and no more than it needs.
bool FullScreenProgramOn(Desktop& desktop, std::uint32_t ownProcess, RectPx monitor);

}  // namespace tav
