#pragma once
#include <optional>

#include "platform/Geometry.h"

namespace tav {

// Virtual-key codes, as key events carry them.
enum VirtualKey : int {
    VkLButton = 0x01, VkTab = 0x09, VkReturn = 0x0D, VkEscape = 0x1B, VkSpace = 0x20, VkEnd = 0x23, VkHome = 0x24,
    VkUp = 0x26, VkDown = 0x28, VkB = 0x42, VkD = 0x44, VkApps = 0x5D, VkF10 = 0x79, VkOemPlus = 0xBB
};

// The shift state that mouse and key events carry: Shift, Ctrl and Alt, any of them together.
enum ShiftMask : int { ShiftKey = 1, CtrlKey = 2, AltKey = 4 };

// The left mouse button as a watcher that samples it sees it.
struct ButtonReading {
    bool downNow = false;
    // It went down since the previous reading: a click shorter than the sampling interval shows
    // only this way.
    bool pressedSinceLastRead = false;
};

class Input {
public:
    virtual ~Input() = default;
    // The pointer in screen pixels; nothing when the system does not tell, as while the lock screen, a
    // UAC prompt or the Ctrl+Alt+Del screen has the input (the pointer is then on another desktop).
    virtual std::optional<PointPx> CursorPos() = 0;
    // Reading the button forgets the press it reports, anywhere in the process.
    virtual ButtonReading LeftButton() = 0;
    // A press that happened before now must not count as a click later.
    void ForgetLeftPress() { (void)LeftButton(); }
};

}  // namespace tav
