#pragma once
#include <windows.h>

#include "platform/Input.h"

namespace tav {

// The shift state as the portable code gets it (ShiftMask). Mouse messages carry Shift and Ctrl;
// Alt is read from the keyboard state of the message being handled.
inline int MouseShift(WPARAM wParam) {
    return ((wParam & MK_SHIFT) ? ShiftKey : 0) | ((wParam & MK_CONTROL) ? CtrlKey : 0) |
           (::GetKeyState(VK_MENU) < 0 ? AltKey : 0);
}

inline int KeyboardShift() {
    return (::GetKeyState(VK_SHIFT) < 0 ? ShiftKey : 0) | (::GetKeyState(VK_CONTROL) < 0 ? CtrlKey : 0) |
           (::GetKeyState(VK_MENU) < 0 ? AltKey : 0);
}

}  // namespace tav
