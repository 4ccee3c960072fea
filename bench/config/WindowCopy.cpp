/*
 * Records a window and its descendants as a flat list, then rebuilds windows from that list and
 * times how long they take to show. The window itself is entry 0, and parents are stored as
 * indices into the list; MakeTree returns its handles in the same order, so one index serves both
 * the copy and the new window. TimePlainCopy times a single showing, while TimePlainOpening runs
 * its own message loop on the calling thread and plays the growth and the slide from two timers.
 * Both register the plain class before they start the clock.
 */
#include "WindowCopy.h"

#include <map>

#include "config/ConfigLook.h"

namespace tav::bench {

namespace {

constexpr const wchar_t* PlainClass = L"TavolinBenchPlain";

// The classes every Windows program has; any other (the program's own) becomes a plain window, whose
// procedure knows nothing of the program's objects.
bool IsSystemClass(const std::wstring& name) {
    for (const wchar_t* system : {L"Button", L"Edit", L"ListBox", L"ComboBox", L"Static", L"ScrollBar"}) {
        // Window class names ignore case, so the comparison does too.
        if (::lstrcmpiW(name.c_str(), system) == 0) return true;
    }
    return false;
}

// Handed to CopyChild through its LPARAM; the index turns a parent's handle into its position in
// the tree.
struct Walk {
    std::vector<WindowCopy>* tree;
    std::map<HWND, int> index;
};

void RegisterPlainClass(HINSTANCE instance) {
    // A class name can be registered only once per module, so the static runs this on the first
    // call alone.
    static const bool registered = [instance] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = ::DefWindowProcW;
        windowClass.hInstance = instance;
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        windowClass.lpszClassName = PlainClass;
        return ::RegisterClassExW(&windowClass) != 0;
    }();
    (void)registered;
}

// Makes the tree, hidden; `shift` moves the window's children that many pixels right and `width`, when
// given, makes the window that wide, keeping its right edge.
std::vector<HWND> MakeTree(const std::vector<WindowCopy>& tree, HINSTANCE instance, int shift = 0, int width = -1) {
    std::vector<HWND> made;
    for (const WindowCopy& copy : tree) {
        RECT r = copy.bounds;
        if (copy.parent < 0 && width >= 0) r.left = r.right - width;
        // Only direct children are shifted; deeper ones are placed relative to their parent and
        // move with it.
        if (copy.parent == 0) ::OffsetRect(&r, shift, 0);
        // The parent's handle is already in the list, because parents come before their children
        // in the tree.
        const HWND parent = copy.parent < 0 ? nullptr : made[static_cast<std::size_t>(copy.parent)];
        made.push_back(::CreateWindowExW(copy.exStyle, copy.className.empty() ? PlainClass : copy.className.c_str(),
                                         copy.text.c_str(), copy.style, r.left, r.top, r.right - r.left,
                                         r.bottom - r.top, parent, nullptr, instance, nullptr));
    }
    return made;
}

double Since(LARGE_INTEGER start) {
    LARGE_INTEGER frequency, now;
    ::QueryPerformanceFrequency(&frequency);
    ::QueryPerformanceCounter(&now);
    // At a frequency of 10,000,000 a difference of 25,000 counts gives 2.5 ms.
    return static_cast<double>(now.QuadPart - start.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

BOOL CALLBACK CopyChild(HWND child, LPARAM data) {
    Walk& walk = *reinterpret_cast<Walk*>(data);
    WindowCopy copy;
    wchar_t text[256] = L"";
    ::GetClassNameW(child, text, 256);
    if (IsSystemClass(text)) copy.className = text;
    ::GetWindowTextW(child, text, 256);
    copy.text = text;
    copy.style = static_cast<DWORD>(::GetWindowLongPtrW(child, GWL_STYLE));
    copy.exStyle = static_cast<DWORD>(::GetWindowLongPtrW(child, GWL_EXSTYLE));
    // CreateWindowExW places a child in its parent's client area, so the screen rectangle is
    // converted below, as two corner points.
    const HWND parent = ::GetParent(child);
    ::GetWindowRect(child, &copy.bounds);
    ::MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&copy.bounds), 2);
    const auto found = walk.index.find(parent);
    copy.parent = found != walk.index.end() ? found->second : 0;
    // Taken before the push, the size is the index this copy is about to get: 1 for the first
    // child.
    walk.index[child] = static_cast<int>(walk.tree->size());
    walk.tree->push_back(copy);
    return TRUE;
}

}  // namespace

std::vector<WindowCopy> CopyWindowTree(HWND window) {
    std::vector<WindowCopy> tree(1);
    // Without WS_VISIBLE the rebuilt window stays hidden, its children with it, until ShowWindow.
    tree[0].style = static_cast<DWORD>(::GetWindowLongPtrW(window, GWL_STYLE)) & ~WS_VISIBLE;
    tree[0].exStyle = static_cast<DWORD>(::GetWindowLongPtrW(window, GWL_EXSTYLE));
    ::GetWindowRect(window, &tree[0].bounds);
    Walk walk{&tree, {{window, 0}}};
    ::EnumChildWindows(window, CopyChild, reinterpret_cast<LPARAM>(&walk));
    return tree;
}

double TimePlainCopy(const std::vector<WindowCopy>& tree, HINSTANCE instance) {
    RegisterPlainClass(instance);
    if (tree.empty()) return 0;
    LARGE_INTEGER start;
    ::QueryPerformanceCounter(&start);
    const std::vector<HWND> made = MakeTree(tree, instance);
    ::ShowWindow(made[0], SW_SHOWNOACTIVATE);
    ::RedrawWindow(made[0], nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    // Read before DestroyWindow, so the teardown is not counted.
    const double ms = Since(start);
    ::DestroyWindow(made[0]);
    return ms;
}

double TimePlainOpening(const std::vector<WindowCopy>& atRest, HINSTANCE instance, int dpi) {
    using namespace config;
    RegisterPlainClass(instance);
    if (atRest.empty()) return 0;
    const auto px = [dpi](int twips) { return ::MulDiv(twips, dpi, 1440); };
    LARGE_INTEGER start;
    ::QueryPerformanceCounter(&start);
    // Both are kept in twips and converted afresh at each step, so rounding errors do not add up.
    int width = StartWidth, slid = SlideDistance;
    const std::vector<HWND> made = MakeTree(atRest, instance, px(slid), px(width));
    const HWND window = made[0];
    const RECT bounds = atRest[0].bounds;
    ::ShowWindow(window, SW_SHOWNOACTIVATE);
    ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    enum : UINT_PTR { GrowTimer = 1, SlideTimer = 2 };
    ::SetTimer(window, GrowTimer, 10, nullptr);
    ::SetTimer(window, SlideTimer, 10, nullptr);
    bool growing = true, sliding = true;
    MSG message{};
    while ((growing || sliding) && ::GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (message.hwnd != window || message.message != WM_TIMER) {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
            continue;
        }
        if (message.wParam == GrowTimer) {
            // Tested before the step, so the tick after the full width is reached sets exactly
            // OpenWidth and stops the timer. With a full width of 1000 and a step of 300, 900
            // would go to 1200, then back to 1000.
            growing = width < OpenWidth;
            width = growing ? width + WidthStep : OpenWidth;
            ::SetWindowPos(window, nullptr, bounds.right - px(width), bounds.top, px(width),
                           bounds.bottom - bounds.top, SWP_NOACTIVATE | SWP_NOZORDER);
            if (!growing) ::KillTimer(window, GrowTimer);
        } else if (slid == 0) {
            // The tick after the last step ends the slide, as the settings window's does.
            sliding = false;
            ::KillTimer(window, SlideTimer);
        } else {
            // The slide ends only when this lands exactly on 0, so SlideDistance must be a whole
            // multiple of SlideStep.
            slid -= SlideStep;
            HDWP batch = ::BeginDeferWindowPos(static_cast<int>(made.size() - 1));
            for (std::size_t i = 1; i < made.size(); ++i) {
                if (atRest[i].parent != 0) continue;
                // Each place is worked out from the one at rest, so the last step, with nothing
                // left to slide, puts the child exactly there.
                RECT r = atRest[i].bounds;
                ::OffsetRect(&r, px(slid), 0);
                // The batch handle can change with each call, and null means the batch has failed
                // and must not be used again.
                if (batch) batch = ::DeferWindowPos(batch, made[i], nullptr, r.left, r.top, 0, 0,
                                                    SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            }
            if (batch) ::EndDeferWindowPos(batch);
            ::RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        }
    }
    const double ms = Since(start);
    ::DestroyWindow(window);
    return ms;
}

}  // namespace tav::bench
