#include "ui/MonitorList.h"

#include <algorithm>

namespace tav {

MonitorList::MonitorList(Desktop& desktop, Timers& timers) : desktop_(desktop), missPause_(timers, 1000, false) {
    missPause_.OnTick = [this] { missPause_.SetEnabled(false); };
}

// A reading that failed leaves nothing known, so the next question reads again.
void MonitorList::ReadOnce() {
    if (monitors_.empty()) Refresh();
}

void MonitorList::Refresh() {
    missed_.reset();
    std::vector<Monitor> fresh = desktop_.Monitors();
    // The desktop always has a monitor; an answer without one is a failed reading.
    if (fresh.empty() || fresh == monitors_) return;
    monitors_ = std::move(fresh);
    ++changes_;
}

const Monitor* MonitorList::Find(PointPx p) const {
    const auto it = std::find_if(monitors_.begin(), monitors_.end(),
                                 [&](const Monitor& m) { return m.bounds.Contains(p); });
    return it == monitors_.end() ? nullptr : &*it;
}

// A pointer moving through the strip that lies on no monitor would read the list on every tick.
const Monitor* MonitorList::At(PointPx p) {
    ReadOnce();
    if (const Monitor* known = Find(p)) return known;
    if (missed_ == p || missPause_.Enabled()) return nullptr;
    Refresh();
    missed_ = p;
    missPause_.SetEnabled(true);
    return Find(p);
}

const Monitor& MonitorList::Primary() {
    ReadOnce();
    const auto it = std::find_if(monitors_.begin(), monitors_.end(), [](const Monitor& m) { return m.primary; });
    if (it != monitors_.end()) return *it;
    // The desktop names no primary: the one at the origin is it.
    if (const Monitor* origin = Find({0, 0})) return *origin;
    return monitors_.empty() ? none_ : monitors_.front();
}

bool MonitorList::Covers(PointPx p) const { return Find(p) != nullptr; }

std::optional<Monitor> MonitorList::Successor(const Monitor& monitor) {
    ReadOnce();
    if (const Monitor* now = Find({monitor.bounds.left, monitor.bounds.top})) return *now;
    return std::nullopt;
}

}  // namespace tav
