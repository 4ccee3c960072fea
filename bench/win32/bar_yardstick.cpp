// The yardstick for the bar's latencies in bench/run.sh: a bare layered window of the bar's size on the
// right edge that opens as the bar does, shown in place at once, on Win+Shift+B (its hot key) or on a press on
// the edge that its 100 ms timer sees after a tick saw the pointer there with the button up. Then, on a
// 10 ms timer, its content (a band of another colour) slides in from the right in the bar's 13 steps of
// 8 pixels and one of 2 while its alpha rises by the bar's steps. The key again, or the pointer beyond it
// after an edge click, hides it. It talks to Win32 directly and does nothing else.
#include <windows.h>

namespace {

constexpr int Width = 106;  // the bar's 1590 twips at 96 DPI
constexpr int SlideStep = 8;
constexpr int SlideFinalStep = 2;
constexpr UINT_PTR WatchTimer = 1;
constexpr UINT_PTR AnimationTimer = 2;
constexpr int OpenKeyId = 1;

struct State {
    bool shown = false;
    bool armed = false;
    bool byEdge = false;
    int offset = Width;  // the content's distance from its place
    int alpha = 1;
};
State state;

void Show(HWND window, bool byEdge) {
    state.shown = true;
    state.byEdge = byEdge;
    state.offset = Width;
    state.alpha = 11;
    ::SetLayeredWindowAttributes(window, 0, static_cast<BYTE>(state.alpha), LWA_ALPHA);
    ::SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW | SWP_NOACTIVATE);
    ::SetTimer(window, AnimationTimer, 10, nullptr);
}

void Hide(HWND window) {
    state.shown = false;
    ::KillTimer(window, AnimationTimer);
    ::ShowWindow(window, SW_HIDE);
}

void Step(HWND window) {
    if (state.offset > 0) {
        state.offset -= state.offset >= SlideStep ? SlideStep : SlideFinalStep;
        ::InvalidateRect(window, nullptr, FALSE);
    }
    state.alpha = state.alpha + 10 > 241 ? 255 : state.alpha + 10;
    ::SetLayeredWindowAttributes(window, 0, static_cast<BYTE>(state.alpha), LWA_ALPHA);
    if (state.offset <= 0 && state.alpha == 255) ::KillTimer(window, AnimationTimer);
}

void Watch(HWND window) {
    POINT pointer;
    ::GetCursorPos(&pointer);
    const bool down = (::GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0;
    const int edge = ::GetSystemMetrics(SM_CXSCREEN) - 1;
    if (!down && pointer.x == edge) state.armed = true;
    if (down && state.armed && pointer.x == edge && !state.shown) {
        state.armed = false;
        Show(window, true);
    }
    if (state.shown && state.byEdge && pointer.x <= edge - Width) Hide(window);
}

void Paint(HWND window) {
    PAINTSTRUCT paint;
    const HDC dc = ::BeginPaint(window, &paint);
    RECT client;
    ::GetClientRect(window, &client);
    const HBRUSH back = ::CreateSolidBrush(RGB(17, 17, 17));
    const HBRUSH band = ::CreateSolidBrush(RGB(50, 50, 50));
    ::FillRect(dc, &client, back);
    RECT content{client.left + state.offset, client.top + 40, client.right + state.offset, client.top + 120};
    ::FillRect(dc, &content, band);
    ::DeleteObject(band);
    ::DeleteObject(back);
    ::EndPaint(window, &paint);
}

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_TIMER:
            if (wParam == WatchTimer) Watch(window);
            if (wParam == AnimationTimer) Step(window);
            return 0;
        case WM_HOTKEY:
            if (state.shown) {
                Hide(window);
            } else {
                Show(window, false);
                ::SetForegroundWindow(window);
            }
            return 0;
        case WM_ERASEBKGND: return 1;
        case WM_PAINT: Paint(window); return 0;
        case WM_DESTROY: ::PostQuitMessage(0); return 0;
        default: return ::DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = L"TavolinBenchBarYardstick";
    if (::RegisterClassExW(&windowClass) == 0) return 1;
    const int screenWidth = ::GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = ::GetSystemMetrics(SM_CYSCREEN);
    HWND window = ::CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_LAYERED | WS_EX_TOPMOST, windowClass.lpszClassName,
                                    L"Tavolin bar yardstick", WS_POPUP, screenWidth - Width, -1, Width,
                                    screenHeight + 1, nullptr, nullptr, instance, nullptr);
    if (window == nullptr) return 1;
    if (!::RegisterHotKey(window, OpenKeyId, MOD_WIN | MOD_SHIFT | MOD_NOREPEAT, 'B')) return 1;
    ::SetTimer(window, WatchTimer, 100, nullptr);
    MSG message;
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) ::DispatchMessageW(&message);
    return 0;
}
