#pragma once
// The settings window's yardstick: a plain window of the same size and styles with the same child
// windows (the system controls as themselves), made and drawn from a copy of the real window's tree, so
// its time is what the system alone needs to show such a window.
#include <windows.h>

#include <string>
#include <vector>

namespace tav::bench {

struct WindowCopy {
    std::wstring className;  // a system class, or empty for a plain window that only erases itself
    std::wstring text;
    DWORD style = 0;
    DWORD exStyle = 0;
    RECT bounds{};       // on the screen for the window itself, in its parent's client area for the others
    int parent = -1;     // index of the parent in the tree; -1 for the window itself
};

// The window and all its descendants, parents before their children.
std::vector<WindowCopy> CopyWindowTree(HWND window);

// Makes the copied tree, hidden, draws it at once and destroys it; returns the milliseconds taken.
double TimePlainCopy(const std::vector<WindowCopy>& tree, HINSTANCE instance);

// The same copy of the window at rest, opened as the settings window's opening did before it drew its
// controls itself: made narrow with its child windows a slide's distance towards the screen edge,
// shown, then grown and its child windows moved together in one batch at each 10 ms tick, the window
// drawn after each; returns the milliseconds from the start to the tick that ends the slide.
double TimePlainOpening(const std::vector<WindowCopy>& atRest, HINSTANCE instance, int dpi);

}  // namespace tav::bench
