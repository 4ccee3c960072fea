#pragma once
#include <optional>
#include <vector>

#include "fake/FakeWindowSystem.h"
#include "platform/Desktop.h"

namespace tav::fake {

// The foreground window and the shell's notification state as the test sets them, on one monitor: the
// fake screen. Counts what it is asked, so that a test sees when the program looks.
class FakeDesktop final : public Desktop {
public:
    explicit FakeDesktop(FakeWindowSystem& windows) : windows_(windows) {}

    NotificationState UserNotificationState() override {
        ++queries;
        return notificationState;
    }
    std::optional<ForegroundWindow> Foreground() override {
        ++queries;
        return foreground;
    }
    RectPx MonitorAt(PointPx p) override {
        ++queries;
        monitorPoints.push_back(p);
        const SizePx screen = windows_.ScreenSize();
        return {0, 0, screen.width, screen.height};
    }

    // The monitors the test set, or else the fake screen alone at 96 DPI.
    std::vector<Monitor> Monitors() override {
        if (!monitors.empty()) return monitors;
        const SizePx screen = windows_.ScreenSize();
        const RectPx whole{0, 0, screen.width, screen.height};
        return {{whole, whole, DefaultDpi, true}};
    }

    NotificationState notificationState = NotificationState::Other;
    std::optional<ForegroundWindow> foreground;  // nothing: no window has the foreground
    int queries = 0;
    std::vector<PointPx> monitorPoints;
    std::vector<Monitor> monitors;  // every point a monitor was asked for, in order

private:
    FakeWindowSystem& windows_;
};

}  // namespace tav::fake
