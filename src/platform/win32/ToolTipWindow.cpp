/*
 * Makes a tip control once the common controls are ready, and feeds it a window's mouse messages
 * rebuilt as the MSG structures it expects.
 */
#include "platform/win32/ToolTipWindow.h"

#include "platform/win32/SystemFunction.h"

namespace tav {

namespace {

// The tip control's window class comes with the common controls.
bool CommonControlsReady() {
    // Runs once and keeps its result, so after a failure every later call also gives false without
    // another try.
    static const bool ready = [] {
        const auto initialise =
            SystemFunction<BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*)>(L"comctl32.dll", "InitCommonControlsEx");
        const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES};
        return initialise && initialise(&controls) != FALSE;
    }();
    return ready;
}

}  // namespace

WindowHandle CreateToolTipWindow(HWND owner, HINSTANCE instance) {
    if (!CommonControlsReady()) return WindowHandle();
    return WindowHandle(::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                          WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                                          CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr, instance, nullptr));
}

void RelayToToolTip(HWND tip, HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    // Position and time belong to the message the thread last took from its queue, so the relay
    // must happen while that message is being handled.
    const DWORD position = ::GetMessagePos();
    // The casts to short keep the sign on monitors left of or above the primary one: a low word of
    // 0xFFF6 is -10, not 65526.
    MSG relayed{window, message, wParam, lParam, static_cast<DWORD>(::GetMessageTime()),
                {static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position))}};
    ::SendMessageW(tip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
}

bool IsToolTipMouseMessage(UINT message) noexcept {
    switch (message) {
        case WM_MOUSEMOVE:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
        case WM_MBUTTONDOWN:
        case WM_MBUTTONUP: return true;
        default: return false;
    }
}

}  // namespace tav
