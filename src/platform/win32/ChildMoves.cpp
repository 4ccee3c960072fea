#include "platform/win32/ChildMoves.h"

#include <algorithm>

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
    if (depth_ == 0) {
        ::SetWindowPos(child, nullptr, left, top, width, height, Quiet);
        return;
    }
    Pending& p = PendingFor(child);
    p.flags &= ~(SWP_NOMOVE | SWP_NOSIZE);
    p.left = left;
    p.top = top;
    p.width = width;
    p.height = height;
}

void ChildMoves::Show(HWND child, bool visible) noexcept {
    if (depth_ == 0) {
        ::ShowWindow(child, visible ? SW_SHOWNA : SW_HIDE);
        return;
    }
    Pending& p = PendingFor(child);
    p.flags = (p.flags & ~(SWP_SHOWWINDOW | SWP_HIDEWINDOW)) | (visible ? SWP_SHOWWINDOW : SWP_HIDEWINDOW);
}

void ChildMoves::End(HWND owner) noexcept {
    if (depth_ == 0 || --depth_ > 0 || pending_.empty()) return;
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

void ChildMoves::Release(const Win32Child& child) noexcept {
    held_.erase(std::remove(held_.begin(), held_.end(), &child), held_.end());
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
