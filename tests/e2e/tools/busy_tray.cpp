// Test helper run under Wine: stands for a notification area that is not ready yet, as Explorer's is for
// a while after sign-in. Its hidden window has the class of the shell's notification area and stands above
// Wine's, so that Shell_NotifyIcon finds it first; it refuses every request it is sent, printing "refused
// add" for each icon it refuses to add, until the stop file exists. Then it goes without broadcasting
// "TaskbarCreated", and Wine's notification area takes icons again.
//
//   busy_tray.exe C:\stop.txt
//
// It prints "refusing" once its window stands. Exit code 0; 2 for a missing argument or a window it could
// not make.
#include <windows.h>

#include <shellapi.h>

#include <cstdio>

namespace {

constexpr UINT_PTR StopTimer = 1;
const wchar_t* stopFile = nullptr;

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COPYDATA:
            // Shell_NotifyIcon sends its request with the NIM_ code as the data's number.
            if (reinterpret_cast<const COPYDATASTRUCT*>(lParam)->dwData == NIM_ADD) {
                std::printf("refused add\n");
                std::fflush(stdout);
            }
            return FALSE;
        case WM_TIMER:
            if (wParam == StopTimer && ::GetFileAttributesW(stopFile) != INVALID_FILE_ATTRIBUTES) {
                ::DestroyWindow(window);
            }
            return 0;
        case WM_DESTROY: ::PostQuitMessage(0); return 0;
        default: return ::DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: busy_tray.exe <stop file>\n");
        return 2;
    }
    stopFile = argv[1];
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = &Procedure;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"Shell_TrayWnd";
    if (!::RegisterClassW(&windowClass)) return 2;
    const HWND window = ::CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, L"Shell_TrayWnd", nullptr, WS_POPUP, 0, 0,
                                          0, 0, nullptr, nullptr, windowClass.hInstance, nullptr);
    if (!window) return 2;
    ::SetTimer(window, StopTimer, 100, nullptr);
    std::printf("refusing\n");
    std::fflush(stdout);
    MSG message{};
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) ::DispatchMessageW(&message);
    return 0;
}
