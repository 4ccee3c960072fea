// The yardsticks for Tavolin's idle cost: one borderless window, one 100 ms timer and a message
// loop. Built four times: bench_idle_minimal's timer does nothing; bench_idle_poll's timer reads what
// the bar's edge watcher reads on every tick (the pointer and the left button, twice), so the
// difference between the two is the cost of the poll itself; bench_idle_pointer and
// bench_idle_buttons each make one half of those calls, to show which half costs what. It talks to
// Win32 directly.
#include <windows.h>

namespace {

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_TIMER: {
#ifdef IDLE_READ_POINTER
            POINT pointer;
            ::GetCursorPos(&pointer);
#endif
#ifdef IDLE_READ_BUTTONS
            (void)::GetAsyncKeyState(VK_LBUTTON);
            (void)::GetAsyncKeyState(VK_LBUTTON);
#endif
            return 0;
        }
        case WM_DESTROY:
            ::PostQuitMessage(0);
            return 0;
        default:
            return ::DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = L"IdleMinimal";
    if (::RegisterClassExW(&windowClass) == 0) return 1;
    HWND window = ::CreateWindowExW(WS_EX_TOOLWINDOW, windowClass.lpszClassName, L"Idle minimal", WS_POPUP, 0, 0, 1,
                                    1, nullptr, nullptr, instance, nullptr);
    if (window == nullptr) return 1;
    ::ShowWindow(window, SW_SHOWNOACTIVATE);
    ::SetTimer(window, 1, 100, nullptr);
    MSG message;
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) ::DispatchMessageW(&message);
    return 0;
}
