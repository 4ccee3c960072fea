#pragma once
#include <windows.h>

#include <vector>

namespace tav {

// The moves and showings of one window's system controls. Outside a batch each happens at once;
// between Begin and End they are gathered and made together in one deferred move, and the window
// and its controls are painted right after it, so that the controls land with what the window draws
// around them in the same instant.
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

private:
    struct Pending {
        HWND window;
        UINT flags;
        int left, top, width, height;
    };
    Pending& PendingFor(HWND child);

    int depth_ = 0;
    std::vector<Pending> pending_;
};

}  // namespace tav
