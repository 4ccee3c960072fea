#include "fake/FakeDesktop.h"

#include <algorithm>
#include <cstdint>

namespace tav::fake {

namespace {

// How far apart two ranges are along one axis, 0 when they meet or overlap, and how much they overlap.
int Gap(int start, int length, int otherStart, int otherLength) {
    return std::max({0, otherStart - (start + length), start - (otherStart + otherLength)});
}
int Overlap(int start, int length, int otherStart, int otherLength) {
    return std::max(0, std::min(start + length, otherStart + otherLength) - std::max(start, otherStart));
}

}  // namespace

std::optional<Monitor> FakeDesktop::MonitorOf(RectPx rect) {
    const Monitor* best = nullptr;
    std::int64_t bestArea = 0;
    std::int64_t bestDistance = 0;
    for (const Monitor& m : monitors) {
        const RectPx& b = m.bounds;
        const std::int64_t area = std::int64_t{Overlap(rect.left, rect.width, b.left, b.width)} *
                                  Overlap(rect.top, rect.height, b.top, b.height);
        const std::int64_t dx = Gap(rect.left, rect.width, b.left, b.width);
        const std::int64_t dy = Gap(rect.top, rect.height, b.top, b.height);
        const std::int64_t distance = dx * dx + dy * dy;
        const bool nearer = area == 0 && bestArea == 0 && distance < bestDistance;
        const bool better = best == nullptr || area > bestArea || nearer;
        if (better) {
            best = &m;
            bestArea = area;
            bestDistance = distance;
        }
    }
    if (best == nullptr) return std::nullopt;
    return *best;
}

}  // namespace tav::fake
