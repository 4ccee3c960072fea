#pragma once
#include <windows.h>
#include <commctrl.h>

#include "platform/win32/Handles.h"

namespace tav {

// A tool-tip control for the tools of `owner`, or null. The common controls are loaded with the
// first one (the manifest's version, so the tips look as the system's); a program that never shows a
// tip never loads them. TTS_ALWAYSTIP: the bar never becomes the active window, and its tips must
// still show.
WindowHandle CreateToolTipWindow(HWND owner, HINSTANCE instance);

// Hands a mouse message of `window` to the tip control `tip`, which so sees the pointer come, rest and
// go as it would through its own subclass of the window.
void RelayToToolTip(HWND tip, HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;

// The messages a tip control follows the pointer by.
bool IsToolTipMouseMessage(UINT message) noexcept;

}  // namespace tav
