#pragma once
#include <cstdint>

#include "platform/Geometry.h"

namespace tav {

enum VirtualKey : int { VkLButton = 0x01, VkReturn = 0x0D, VkSpace = 0x20, VkD = 0x44 };

class Input {
public:
    virtual ~Input() = default;
    // The pointer in screen pixels.
    virtual PointPx CursorPos() = 0;
    // GetAsyncKeyState: high bit while the key is down, low bit when it was pressed since the
    // previous query.
    virtual std::int16_t AsyncKeyState(int virtualKey) = 0;
};

}  // namespace tav
