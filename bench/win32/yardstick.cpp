// The yardstick that bench/run.sh measures beside Tavolin.exe: one borderless window, one 100 ms timer
// and a message loop, the timer reading what the bar's edge watcher reads on every tick (the pointer
// and the left button once). Anything Tavolin costs beyond it is its own. It talks to Win32 directly.
#include <windows.h>

namespace {

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_TIMER: {
            POINT pointer;
            ::GetCursorPos(&pointer);
            (void)::GetAsyncKeyState(VK_LBUTTON);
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
    windowClass.lpszClassName = L"TavolinBenchYardstick";
    if (::RegisterClassExW(&windowClass) == 0) return 1;
    HWND window = ::CreateWindowExW(WS_EX_TOOLWINDOW, windowClass.lpszClassName, L"Tavolin yardstick", WS_POPUP, 0,
                                    0, 1, 1, nullptr, nullptr, instance, nullptr);
    if (window == nullptr) return 1;
    ::ShowWindow(window, SW_SHOWNOACTIVATE);
    ::SetTimer(window, 1, 100, nullptr);
    MSG message;
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) ::DispatchMessageW(&message);
    return 0;
}
