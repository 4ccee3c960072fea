#pragma once
#include <windows.h>

#include <vector>

namespace tav {

class Win32Child;

// The moves and showings of one window's system controls. Outside a batch each happens at once;
// between Begin and End they are gathered and made together in one deferred move, and the window
// and its controls are painted right after it, so that the controls land with what the window draws
// around them in the same instant. Controls asked for while the window is hidden are held here and
// made when it shows, each at once at its place, with its font and text.
class ChildMoves {
public:
    ChildMoves() = default;
    ChildMoves(const ChildMoves&) = delete;
    ChildMoves& operator=(const ChildMoves&) = delete;

    // Batches nest; the outermost End makes the moves and paints `owner`, the controls' window.
    void Begin() noexcept { ++depth_; }
    void End(HWND owner) noexcept;
    void Place(HWND child, int left, int top, int width, int height) noexcept;
    void Show(HWND child, bool visible) noexcept;

    // A control whose window is made later; Release takes it back when it is made or goes first.
    void Hold(Win32Child& child) { held_.push_back(&child); }
    void Release(const Win32Child& child) noexcept;
    // Makes the windows of the controls held, in the order they were asked for (the order they lie in).
    void MakeHeld();

private:
    struct Pending {
        HWND window;
        UINT flags;
        int left, top, width, height;
    };
    Pending& PendingFor(HWND child);

    int depth_ = 0;
    std::vector<Pending> pending_;
    std::vector<Win32Child*> held_;
};

}  // namespace tav
