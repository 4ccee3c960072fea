#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Desktop.h"

namespace tav {

// The desktop's monitors as last read. The list changes rarely, so the windows look things up here and
// the system is asked again only when it says the monitors or their work areas changed, or when a point
// lies on none of the monitors known.
class MonitorList {
public:
    explicit MonitorList(Desktop& desktop) : desktop_(desktop) {}

    // The monitor the point lies on. A point on none of those known reads the list again, once for as
    // long as the pointer stays there; nothing when it lies on none even then (beside a smaller monitor).
    const Monitor* At(PointPx p);
    // The monitor of the primary screen, whose top-left corner is the screen's origin.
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
    bool read_ = false;
    std::uint32_t changes_ = 0;
    std::optional<PointPx> missed_;  // the last point that lay on no monitor after a fresh reading
};

}  // namespace tav
