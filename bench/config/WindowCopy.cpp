/*
 * Copies a live window's tree into a flat list, then builds, draws and times a plain window from
 * it. The list is in enumeration order with the window itself at index 0, and parents are stored
 * as indices into it, so the second step needs no handle of the original. The two steps share only
 * that list, and one copy can be timed many times.
 */
#include "WindowCopy.h"

#include <map>

namespace tav::bench {

namespace {

constexpr const wchar_t* PlainClass = L"TavolinBenchPlain";

// The classes every Windows program has; any other (the program's own) becomes a plain window, whose
// procedure knows nothing of the program's objects.
bool IsSystemClass(const std::wstring& name) {
    for (const wchar_t* system : {L"Button", L"Edit", L"ListBox", L"ComboBox", L"Static", L"ScrollBar"}) {
        // Ignores case, as Windows does when it looks up a class name.
        if (::lstrcmpiW(name.c_str(), system) == 0) return true;
    }
    return false;
}

// Reaches CopyChild through the enumeration's LPARAM; index gives each copied window's position in
// the tree.
struct Walk {
    std::vector<WindowCopy>* tree;
    std::map<HWND, int> index;
};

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
    const HWND parent = ::GetParent(child);
    ::GetWindowRect(child, &copy.bounds);
    ::MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&copy.bounds), 2);
    const auto found = walk.index.find(parent);
    // A parent that was not copied falls back to the window itself, at 0.
    copy.parent = found != walk.index.end() ? found->second : 0;
    // Taken before the push, so the size is the new entry's own index: the first child gets 1.
    walk.index[child] = static_cast<int>(walk.tree->size());
    walk.tree->push_back(copy);
    return TRUE;
}

}  // namespace

std::vector<WindowCopy> CopyWindowTree(HWND window) {
    std::vector<WindowCopy> tree(1);
    // Without WS_VISIBLE the copy stays hidden while its children are made, until ShowWindow.
    tree[0].style = static_cast<DWORD>(::GetWindowLongPtrW(window, GWL_STYLE)) & ~WS_VISIBLE;
    tree[0].exStyle = static_cast<DWORD>(::GetWindowLongPtrW(window, GWL_EXSTYLE));
    ::GetWindowRect(window, &tree[0].bounds);
    Walk walk{&tree, {{window, 0}}};
    ::EnumChildWindows(window, CopyChild, reinterpret_cast<LPARAM>(&walk));
    return tree;
}

double TimePlainCopy(const std::vector<WindowCopy>& tree, HINSTANCE instance) {
    // The class is registered on the first call only, since registering the same name again would
    // fail.
    static const bool registered = [instance] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = ::DefWindowProcW;
        windowClass.hInstance = instance;
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        windowClass.lpszClassName = PlainClass;
        return ::RegisterClassExW(&windowClass) != 0;
    }();
    if (!registered || tree.empty()) return 0;
    LARGE_INTEGER frequency, start, painted;
    ::QueryPerformanceFrequency(&frequency);
    ::QueryPerformanceCounter(&start);
    std::vector<HWND> made;
    for (const WindowCopy& copy : tree) {
        const RECT& r = copy.bounds;
        // made runs parallel to tree, so a parent's handle must already be there when its child is
        // reached.
        const HWND parent = copy.parent < 0 ? nullptr : made[static_cast<std::size_t>(copy.parent)];
        made.push_back(::CreateWindowExW(copy.exStyle, copy.className.empty() ? PlainClass : copy.className.c_str(),
                                         copy.text.c_str(), copy.style, r.left, r.top, r.right - r.left,
                                         r.bottom - r.top, parent, nullptr, instance, nullptr));
    }
    ::ShowWindow(made[0], SW_SHOWNOACTIVATE);
    ::RedrawWindow(made[0], nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    ::QueryPerformanceCounter(&painted);
    ::DestroyWindow(made[0]);
    // The end was read before DestroyWindow, so the teardown is not counted. At 10,000,000 counts
    // a second, 25,000 counts give 2.5 ms.
    return static_cast<double>(painted.QuadPart - start.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

}  // namespace tav::bench
