// Test helper run under Wine beside Tavolin.exe: another program's window in the foreground, either one
// that fills the primary monitor as a game's or a video player's does, or an ordinary window maximised.
//
//   full_screen.exe cover <state file> <stop file>      a borderless window covering the monitor
//   full_screen.exe maximised <state file> <stop file>  a window with a title bar, maximised, its frame
//                                                       beyond the monitor's edges as on a screen whose
//                                                       taskbar hides itself
//   full_screen.exe taskbar                             puts the taskbar above every window without
//                                                       activating it, as the Windows key shows it over
//                                                       a full-screen program
//
// The window is dark blue (0,0,128) inside. Every 100 ms the state file gets one line whenever it changes:
// "foreground" or "background" (whether the window has the foreground), then " covering" while the
// window's rectangle covers the monitor. The program ends once the stop file exists.
// Exit code 0: done; 1: no taskbar; 2: the window could not be made.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

constexpr COLORREF Fill = RGB(0, 0, 128);
const wchar_t* StatePath = nullptr;
const wchar_t* StopPath = nullptr;
std::string Written;
RECT Maximised{};  // where the maximised window goes: the monitor with the frame outside it

RECT Screen() { return {0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)}; }

void WriteState(HWND window) {
    RECT bounds{};
    ::GetWindowRect(window, &bounds);
    const RECT screen = Screen();
    const bool covering = bounds.left <= screen.left && bounds.top <= screen.top && bounds.right >= screen.right &&
                          bounds.bottom >= screen.bottom;
    const std::string state = std::string(::GetForegroundWindow() == window ? "foreground" : "background") +
                              (covering ? " covering" : "") + "\n";
    if (state == Written) return;
    FILE* out = _wfopen(StatePath, L"w");
    if (!out) return;
    std::fputs(state.c_str(), out);
    if (std::fclose(out) == 0) Written = state;
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_TIMER:
            if (::GetFileAttributesW(StopPath) != INVALID_FILE_ATTRIBUTES) {
                ::DestroyWindow(window);
            } else {
                WriteState(window);
            }
            return 0;
        case WM_GETMINMAXINFO: {
            auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
            limits->ptMaxPosition = {Maximised.left, Maximised.top};
            limits->ptMaxSize = {Maximised.right - Maximised.left, Maximised.bottom - Maximised.top};
            limits->ptMaxTrackSize = limits->ptMaxSize;
            return 0;
        }
        case WM_DESTROY:
            ::PostQuitMessage(0);
            return 0;
        default:
            return ::DefWindowProcW(window, message, wParam, lParam);
    }
}

int RaiseTaskbar() {
    HWND taskbar = ::FindWindowW(L"Shell_TrayWnd", nullptr);
    if (!taskbar) return 1;
    ::SetWindowPos(taskbar, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc == 2 && std::wcscmp(argv[1], L"taskbar") == 0) return RaiseTaskbar();
    const bool cover = argc == 4 && std::wcscmp(argv[1], L"cover") == 0;
    if (argc != 4 || (!cover && std::wcscmp(argv[1], L"maximised") != 0)) {
        std::fprintf(stderr, "usage: full_screen.exe cover|maximised <state file> <stop file> | taskbar\n");
        return 2;
    }
    StatePath = argv[2];
    StopPath = argv[3];

    const HINSTANCE instance = ::GetModuleHandleW(nullptr);
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = ::CreateSolidBrush(Fill);
    windowClass.lpszClassName = L"TavolinTestFullScreen";
    if (!::RegisterClassW(&windowClass)) return 2;

    const DWORD style = cover ? WS_POPUP : WS_OVERLAPPEDWINDOW;
    const RECT screen = Screen();
    Maximised = screen;
    ::AdjustWindowRectEx(&Maximised, WS_OVERLAPPEDWINDOW, FALSE, 0);
    const RECT start = cover ? screen : RECT{100, 100, 500, 400};
    HWND window = ::CreateWindowExW(0, windowClass.lpszClassName, L"Full screen test", style, start.left, start.top,
                                    start.right - start.left, start.bottom - start.top, nullptr, nullptr, instance,
                                    nullptr);
    if (!window) return 2;
    ::ShowWindow(window, cover ? SW_SHOW : SW_SHOWMAXIMIZED);
    ::SetForegroundWindow(window);
    ::SetTimer(window, 1, 100, nullptr);

    MSG message{};
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    return 0;
}
