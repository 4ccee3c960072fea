// The clock panel's own controls, for the tests that look at them.
#pragma once
#include "clock/ClockPanel.h"

namespace tav {

struct ClockPanelProbe {
    explicit ClockPanelProbe(ClockPanel& window) : panel(window) {}

    ClockPanel& panel;
    Label& time = panel.time_;
    Label& weekday = panel.weekday_;
    Label& date = panel.date_;
    KeyTarget& enterTarget = panel.enterTarget_;
};

inline ClockPanelProbe Inside(ClockPanel& panel) { return ClockPanelProbe(panel); }

}  // namespace tav
