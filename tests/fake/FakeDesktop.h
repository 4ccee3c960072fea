#pragma once
#include <optional>
#include <vector>

#include "platform/Desktop.h"

namespace tav::fake {

// The monitors, the foreground window and the shell's notification state as the test sets them. Counts
// what it is asked, so that a test sees when the program looks.
class FakeDesktop final : public Desktop {
public:
    NotificationState UserNotificationState() override {
        ++queries;
        return notificationState;
    }
    std::optional<ForegroundWindow> Foreground() override {
        ++queries;
        return foreground;
    }
    std::vector<Monitor> Monitors() override {
        ++monitorReads;
        return monitors;
    }
    // As MonitorFromRect decides: the monitor with the largest part of the rectangle, the first of
    // equals, else the nearest.
    std::optional<Monitor> MonitorOf(RectPx rect) override;
    bool ShowsAnimations() override { return animations; }

    // One monitor of that size at 96 DPI, its work area the whole of it.
    void SetScreenSize(SizePx size) {
        const RectPx whole{0, 0, size.width, size.height};
        monitors = {{whole, whole, DefaultDpi, true}};
    }

    NotificationState notificationState = NotificationState::Other;
    std::optional<ForegroundWindow> foreground;  // nothing: no window has the foreground
    int queries = 0;
    // 1280 x 800 pixels unless the test says otherwise.
    std::vector<Monitor> monitors{{{0, 0, 1280, 800}, {0, 0, 1280, 800}, DefaultDpi, true}};
    int monitorReads = 0;
    // "Show animations in Windows"; the program reads it again on a setting change (FakeWindow::SettingChange).
    bool animations = true;
};

}  // namespace tav::fake
