#pragma once
#include <windows.h>
#include <commctrl.h>

#include "platform/win32/Handles.h"

namespace tav {

// A tool-tip control for the tools of `owner`. TTS_ALWAYSTIP: the bar never becomes the active
// window, and its tips must still show.
inline WindowHandle CreateToolTipWindow(HWND owner, HINSTANCE instance) {
    return WindowHandle(::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                          WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                                          CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr, instance, nullptr));
}

}  // namespace tav
