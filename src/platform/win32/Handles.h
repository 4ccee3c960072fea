#pragma once
#include <windows.h>

#include <memory>
#include <type_traits>

#include "platform/win32/OwnedHandle.h"

namespace tav {

// Owners for handles that are released by one call. Each is a unique_ptr over the handle's
// pointee type, so a handle can only have one owner and no path forgets to release it.

struct KernelHandleCloser {
    void operator()(HANDLE handle) const noexcept { ::CloseHandle(handle); }
};
// A kernel handle (file, mutex, token). Invalid handles are stored as null, never as
// INVALID_HANDLE_VALUE.
using KernelHandle = std::unique_ptr<void, KernelHandleCloser>;

inline KernelHandle OwnFileHandle(HANDLE handle) {
    return KernelHandle(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

struct IconDestroyer {
    void operator()(HICON icon) const noexcept { ::DestroyIcon(icon); }
};
using IconHandle = std::unique_ptr<std::remove_pointer_t<HICON>, IconDestroyer>;

struct WindowDestroyer {
    void operator()(HWND window) const noexcept { ::DestroyWindow(window); }
};
using WindowHandle = OwnedHandle<std::remove_pointer_t<HWND>, WindowDestroyer, &WindowTally>;

struct GlobalFreer {
    void operator()(HGLOBAL memory) const noexcept { ::GlobalFree(memory); }
};
// A movable memory block, until the clipboard takes it over.
using GlobalMemory = std::unique_ptr<void, GlobalFreer>;

}  // namespace tav
