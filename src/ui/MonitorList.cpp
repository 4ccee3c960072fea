#include "ui/MonitorList.h"

#include <algorithm>

namespace tav {

void MonitorList::ReadOnce() {
    if (!read_) Refresh();
}

void MonitorList::Refresh() {
    read_ = true;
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

const Monitor* MonitorList::At(PointPx p) {
    ReadOnce();
    if (const Monitor* known = Find(p)) return known;
    if (missed_ == p) return nullptr;
    Refresh();
    missed_ = p;
    return Find(p);
}

const Monitor& MonitorList::Primary() {
    ReadOnce();
    const auto it = std::find_if(monitors_.begin(), monitors_.end(), [](const Monitor& m) { return m.primary; });
    if (it != monitors_.end()) return *it;
    // The desktop names no primary: the one at the origin is it.
    if (const Monitor* origin = Find({0, 0})) return *origin;
    return monitors_.front();
}

bool MonitorList::Covers(PointPx p) const { return Find(p) != nullptr; }

std::optional<Monitor> MonitorList::Successor(const Monitor& monitor) {
    ReadOnce();
    if (const Monitor* now = Find({monitor.bounds.left, monitor.bounds.top})) return *now;
    return std::nullopt;
}

}  // namespace tav
