#pragma once
#include <windows.h>

#include <type_traits>

#include "platform/win32/OwnedHandle.h"

namespace tav {

struct GdiObjectDeleter {
    void operator()(HGDIOBJ object) const noexcept { ::DeleteObject(object); }
};

// A pen, brush, font or bitmap this code created and must delete.
template <typename T>
using GdiObject = OwnedHandle<std::remove_pointer_t<T>, GdiObjectDeleter, &GdiTally>;

// Selects an object into a device context for the guard's scope and puts the previous one back,
// so nothing is deleted while still selected.
class SelectGuard {
public:
    SelectGuard(HDC dc, HGDIOBJ object) noexcept : dc_(dc), previous_(::SelectObject(dc, object)) {}
    ~SelectGuard() {
        if (previous_ && previous_ != HGDI_ERROR) ::SelectObject(dc_, previous_);
    }
    SelectGuard(const SelectGuard&) = delete;
    SelectGuard& operator=(const SelectGuard&) = delete;

private:
    HDC dc_;
    HGDIOBJ previous_;
};

// Saves a device context's drawing state (selected objects, colours, modes, origin, clip) for the
// scope and puts it back at its end.
class SavedDcState {
public:
    explicit SavedDcState(HDC dc) noexcept : dc_(dc), saved_(::SaveDC(dc)) {}
    ~SavedDcState() {
        if (saved_ > 0) ::RestoreDC(dc_, saved_);
    }
    SavedDcState(const SavedDcState&) = delete;
    SavedDcState& operator=(const SavedDcState&) = delete;

private:
    HDC dc_;
    int saved_;
};

// The screen's device context, released at the end of the scope.
class ScreenDc {
public:
    ScreenDc() noexcept : dc_(::GetDC(nullptr)) {}
    ~ScreenDc() {
        if (dc_) ::ReleaseDC(nullptr, dc_);
    }
    ScreenDc(const ScreenDc&) = delete;
    ScreenDc& operator=(const ScreenDc&) = delete;
    HDC Get() const noexcept { return dc_; }

private:
    HDC dc_;
};

struct MemoryDcDeleter {
    void operator()(HDC dc) const noexcept { ::DeleteDC(dc); }
};

// A memory device context compatible with `like` (the screen when null); a GDI object like the others,
// so it is counted with them.
class MemoryDc {
public:
    explicit MemoryDc(HDC like = nullptr) noexcept : dc_(::CreateCompatibleDC(like)) {}
    HDC Get() const noexcept { return dc_.get(); }

private:
    OwnedHandle<std::remove_pointer_t<HDC>, MemoryDcDeleter, &GdiTally> dc_;
};

// BeginPaint and EndPaint for one WM_PAINT.
class PaintDc {
public:
    explicit PaintDc(HWND window) noexcept : window_(window), dc_(::BeginPaint(window, &paint_)) {}
    ~PaintDc() { ::EndPaint(window_, &paint_); }
    PaintDc(const PaintDc&) = delete;
    PaintDc& operator=(const PaintDc&) = delete;
    HDC Get() const noexcept { return dc_; }
    const RECT& Area() const noexcept { return paint_.rcPaint; }

private:
    HWND window_;
    PAINTSTRUCT paint_{};
    HDC dc_;
};

}  // namespace tav
