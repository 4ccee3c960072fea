#pragma once
#include <windows.h>

#include "platform/win32/OwnedHandle.h"

namespace tav {

// A pen, brush, font or bitmap this code created and must delete.
template <typename T>
using GdiObject = OwnedHandle<T, &::DeleteObject, &GdiTally>;

// A memory device context; a GDI object like the others, so it is counted with them.
using MemoryDc = OwnedHandle<HDC, &::DeleteDC, &GdiTally>;

// Compatible with `like`, the screen when null.
inline MemoryDc CreateMemoryDc(HDC like = nullptr) noexcept { return MemoryDc(::CreateCompatibleDC(like)); }

inline void ReleaseScreenDc(HDC dc) noexcept { ::ReleaseDC(nullptr, dc); }

// The screen's device context.
using ScreenDc = OwnedHandle<HDC, &ReleaseScreenDc>;

inline ScreenDc GetScreenDc() noexcept { return ScreenDc(::GetDC(nullptr)); }

// An object selected into a device context, and the one it took the place of.
struct Selection {
    HDC dc = nullptr;
    HGDIOBJ previous = nullptr;
    explicit operator bool() const noexcept { return previous != nullptr && previous != HGDI_ERROR; }
};

inline void Deselect(const Selection& selection) noexcept { ::SelectObject(selection.dc, selection.previous); }

// Puts the previous object back, so that nothing is deleted while still selected.
using SelectGuard = OwnedHandle<Selection, &Deselect>;

inline SelectGuard Select(HDC dc, HGDIOBJ object) noexcept { return SelectGuard({dc, ::SelectObject(dc, object)}); }

// A device context's drawing state (selected objects, colours, modes, origin, clip) as SaveDC kept it.
struct SavedState {
    HDC dc = nullptr;
    int level = 0;
    explicit operator bool() const noexcept { return level > 0; }
};

inline void RestoreState(const SavedState& state) noexcept { ::RestoreDC(state.dc, state.level); }

// Puts the state back, and with it every state saved after it.
using SavedDcState = OwnedHandle<SavedState, &RestoreState>;

inline SavedDcState SaveDcState(HDC dc) noexcept { return SavedDcState({dc, ::SaveDC(dc)}); }

// One WM_PAINT between BeginPaint and EndPaint.
struct Painting {
    HWND window = nullptr;
    PAINTSTRUCT paint{};
    explicit operator bool() const noexcept { return window != nullptr; }
};

inline void EndPainting(const Painting& painting) noexcept { ::EndPaint(painting.window, &painting.paint); }

// Ends the paint, whether BeginPaint gave a device context or not.
using PaintDc = OwnedHandle<Painting, &EndPainting>;

inline PaintDc BeginPainting(HWND window) noexcept {
    Painting painting{window};
    ::BeginPaint(window, &painting.paint);
    return PaintDc(painting);
}

}  // namespace tav
