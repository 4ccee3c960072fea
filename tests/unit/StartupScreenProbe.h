// The start-up screen's own controls, timer and flags, for the tests that look at them.
#pragma once
#include <cstdint>

#include "startup/StartupScreen.h"

namespace tav {

struct StartupScreenProbe {
    explicit StartupScreenProbe(StartupScreen& window) : screen(window) {}

    StartupScreen& screen;
    Label& closeButton = screen.closeButton_;
    Line& progressLine = screen.progressLine_;
    Frame& arrow = screen.arrow_;
    Line& arrowShaft = screen.arrowShaft_;
    Line& arrowLeftHead = screen.arrowLeftHead_;
    Line& arrowRightHead = screen.arrowRightHead_;
    Frame& infoLine = screen.infoLine_;
    Shape& downloadOutline = screen.downloadOutline_;
    Shape& restartOutline = screen.restartOutline_;
    Timer& progressTimer = screen.progressTimer_;
    bool& fontMissing = screen.fontMissing_;
    bool& downloadStarted = screen.downloadStarted_;
    std::int16_t& progressTicks = screen.progressTicks_;
};

inline StartupScreenProbe Inside(StartupScreen& screen) { return StartupScreenProbe(screen); }

}  // namespace tav
