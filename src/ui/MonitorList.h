#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Desktop.h"
#include "ui/Timer.h"

namespace tav {

// The desktop's monitors as last read. The list changes rarely, so the windows look things up here and
// the system is asked again only when it says the monitors or their work areas changed, or when a point
// lies on none of the monitors known.
class MonitorList {
public:
    MonitorList(Desktop& desktop, Timers& timers);

    // The monitor the point lies on. A point on none of those known reads the list again, once for as
    // long as the pointer stays there and at most once a second while it moves on (in the strip beside a
    // smaller monitor, where it lies on none even then: nothing).
    const Monitor* At(PointPx p);
    // The monitor of the primary screen, whose top-left corner is the screen's origin; one of no size
    // while no reading has given any monitor.
    const Monitor& Primary();
    // Whether a known monitor holds the point; asks nothing.
    bool Covers(PointPx p) const;
    // What became of `monitor`: the monitor that now holds its top-left corner, which keeps its place
    // through a change of resolution. Nothing when it has gone.
    std::optional<Monitor> Successor(const Monitor& monitor);

    // Reads the list again: the system reported a change.
    void Refresh();
    // Counts the readings that changed the list, so that a window sees a change by comparing.
    std::uint32_t Changes() const { return changes_; }

private:
    void ReadOnce();
    const Monitor* Find(PointPx p) const;

    Desktop& desktop_;
    std::vector<Monitor> monitors_;
    std::uint32_t changes_ = 0;
    std::optional<PointPx> missed_;  // the last point that lay on no monitor after a fresh reading
    // Runs for a second after a point on no monitor made a reading; no other such point makes one meanwhile.
    Timer missPause_;
    const Monitor none_;  // the primary monitor while none is known
};

}  // namespace tav
