#pragma once
#include <windows.h>

#include "platform/win32/OwnedHandle.h"

namespace tav {

// The owners of the handles that are not GDI's (Gdi.h has those).

// A kernel handle (file, mutex, token, process). Invalid handles are stored as null, never as
// INVALID_HANDLE_VALUE.
using KernelHandle = OwnedHandle<HANDLE, &::CloseHandle>;

inline KernelHandle OwnFileHandle(HANDLE handle) noexcept {
    return KernelHandle(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

using IconHandle = OwnedHandle<HICON, &::DestroyIcon>;

using WindowHandle = OwnedHandle<HWND, &::DestroyWindow, &WindowTally>;

// A movable memory block, until the clipboard takes it over.
using GlobalMemory = OwnedHandle<HGLOBAL, &::GlobalFree>;

// A movable memory block locked in place, and where it lies while locked.
struct GlobalLocking {
    HGLOBAL memory = nullptr;
    void* data = nullptr;
    explicit operator bool() const noexcept { return data != nullptr; }
};

inline void UnlockGlobal(const GlobalLocking& locking) noexcept { ::GlobalUnlock(locking.memory); }

using LockedGlobal = OwnedHandle<GlobalLocking, &UnlockGlobal>;

inline LockedGlobal LockGlobal(HGLOBAL memory) noexcept { return LockedGlobal({memory, ::GlobalLock(memory)}); }

// A slim reader/writer lock held exclusively until the end of the scope.
using ExclusiveLock = OwnedHandle<SRWLOCK*, &::ReleaseSRWLockExclusive>;

[[nodiscard]] inline ExclusiveLock LockExclusive(SRWLOCK& lock) noexcept {
    ::AcquireSRWLockExclusive(&lock);
    return ExclusiveLock(&lock);
}

}  // namespace tav
