#pragma once
#include <windows.h>

#include <vector>

namespace tav {

class Win32Child;

// The moves and showings of one window's system controls. Outside a batch each happens at once;
// between Begin and End they are gathered and made together in one deferred move, and the window
// and its controls are painted right after it, so that the controls land with what the window draws
// around them in the same instant. Controls asked for while the window is hidden are held here and
// made when it shows, each at once at its place, with its font and text. While the window draws its
// controls, they stand hidden and their moves and showings are gathered as in a batch until the
// drawing ends; the window paints their pictures meanwhile (PaintPictures).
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

    // The window `owner` draws its controls from Draw(true) on; Draw(false) makes what was gathered
    // meanwhile, or leaves it to the End of the batch open then, and gives the focus asked for meanwhile.
    void Draw(bool drawn, HWND owner) noexcept;
    bool Drawn() const noexcept { return drawnOwner_ != nullptr; }
    // The control takes the focus when the drawing ends.
    void FocusWhenShown(HWND child) noexcept { focusWhenShown_ = child; }
    // The window repaints the controls' pictures at their places (once until its next paint).
    void Redraw() noexcept;
    // Paints the picture of every control that is to be seen, in the order they were made.
    void PaintPictures(HDC dc);

    // Every control of the window, from its making on; Release takes it back when it goes.
    void Add(Win32Child& child) { children_.push_back(&child); }
    void Release(const Win32Child& child) noexcept;
    // A control whose window is made later; Made takes it back when it is made.
    void Hold(Win32Child& child) { held_.push_back(&child); }
    void Made(const Win32Child& child) noexcept { std::erase(held_, &child); }
    // Makes the windows of the controls held, in the order they were asked for (the order they lie in).
    void MakeHeld();

private:
    struct Pending {
        HWND window;
        UINT flags;
        int left, top, width, height;
    };
    Pending& PendingFor(HWND child);
    bool Gathering() const noexcept { return depth_ > 0 || Drawn(); }
    void MakePending(HWND owner) noexcept;

    int depth_ = 0;
    HWND drawnOwner_ = nullptr;
    HWND focusWhenShown_ = nullptr;
    bool redrawAsked_ = false;
    std::vector<Pending> pending_;
    std::vector<Win32Child*> children_;
    std::vector<Win32Child*> held_;
};

}  // namespace tav
