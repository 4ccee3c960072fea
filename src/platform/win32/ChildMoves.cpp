#include "platform/win32/ChildMoves.h"

#include <algorithm>
#include <utility>

#include "platform/win32/Gdi.h"
#include "platform/win32/Win32Child.h"

namespace tav {

namespace {

constexpr UINT Quiet = SWP_NOACTIVATE | SWP_NOZORDER;

}  // namespace

ChildMoves::Pending& ChildMoves::PendingFor(HWND child) {
    const auto found =
        std::find_if(pending_.begin(), pending_.end(), [child](const Pending& p) { return p.window == child; });
    if (found != pending_.end()) return *found;
    return pending_.emplace_back(Pending{child, Quiet | SWP_NOMOVE | SWP_NOSIZE, 0, 0, 0, 0});
}

void ChildMoves::Place(HWND child, int left, int top, int width, int height) noexcept {
    if (!Gathering()) {
        ::SetWindowPos(child, nullptr, left, top, width, height, Quiet);
        return;
    }
    Pending& p = PendingFor(child);
    p.flags &= ~(SWP_NOMOVE | SWP_NOSIZE);
    p.left = left;
    p.top = top;
    p.width = width;
    p.height = height;
    Redraw();
}

void ChildMoves::Show(HWND child, bool visible) noexcept {
    if (!Gathering()) {
        ::ShowWindow(child, visible ? SW_SHOWNA : SW_HIDE);
        return;
    }
    Pending& p = PendingFor(child);
    p.flags = (p.flags & ~(SWP_SHOWWINDOW | SWP_HIDEWINDOW)) | (visible ? SWP_SHOWWINDOW : SWP_HIDEWINDOW);
    Redraw();
}

void ChildMoves::End(HWND owner) noexcept {
    if (depth_ == 0 || --depth_ > 0 || Drawn()) return;
    MakePending(owner);
}

void ChildMoves::Draw(bool drawn, HWND owner) noexcept {
    if (drawn == Drawn()) return;
    drawnOwner_ = drawn ? owner : nullptr;
    if (drawn) return;
    for (Win32Child* child : children_) child->ForgetPicture();
    if (depth_ == 0) MakePending(owner);
}

void ChildMoves::MakePending(HWND owner) noexcept {
    if (!pending_.empty()) {
        std::vector<Pending> moves;
        moves.swap(pending_);
        HDWP batch = ::BeginDeferWindowPos(static_cast<int>(moves.size()));
        for (const Pending& p : moves) {
            if (batch) batch = ::DeferWindowPos(batch, p.window, nullptr, p.left, p.top, p.width, p.height, p.flags);
        }
        // A batch the system could not make loses its moves: they are made one by one instead.
        if (!batch || !::EndDeferWindowPos(batch)) {
            for (const Pending& p : moves) ::SetWindowPos(p.window, nullptr, p.left, p.top, p.width, p.height, p.flags);
        }
        ::RedrawWindow(owner, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
    if (focusWhenShown_) ::SetFocus(std::exchange(focusWhenShown_, nullptr));
}

void ChildMoves::Redraw() noexcept {
    if (!drawnOwner_ || std::exchange(redrawAsked_, true)) return;
    ::InvalidateRect(drawnOwner_, nullptr, FALSE);
}

void ChildMoves::PaintPictures(HDC dc) {
    redrawAsked_ = false;
    if (!Drawn()) return;
    const MemoryDc pictures = CreateMemoryDc(dc);
    if (!pictures) return;
    for (Win32Child* child : children_) child->PaintPicture(dc, pictures.get());
}

void ChildMoves::Release(const Win32Child& child) noexcept {
    std::erase(children_, &child);
    Made(child);
    if (focusWhenShown_ && child.Window() == focusWhenShown_) focusWhenShown_ = nullptr;
}

// Taken one at a time: a control that goes while another is made leaves the list itself.
void ChildMoves::MakeHeld() {
    while (!held_.empty()) {
        Win32Child* const child = held_.front();
        held_.erase(held_.begin());
        child->Make();
    }
}

}  // namespace tav
