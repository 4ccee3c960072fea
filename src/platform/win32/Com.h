#pragma once
#include <windows.h>

#include <objbase.h>

#include "platform/win32/ComPtr.h"
#include "platform/win32/OwnedHandle.h"

namespace tav {

// The single-threaded COM apartment of the user-interface thread (the one that makes this object, once
// per process), for the shell, the imaging codecs and UI Automation. That thread enters it the first time
// one of them needs it, so that COM's libraries load then rather than with the program, and leaves it
// when the object ends.
class ComApartment {
public:
    ComApartment() noexcept;
    ~ComApartment();
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

    // Enters the apartment once, when called on that thread; if COM refuses, the thread goes on without
    // it, as the calls it makes then report.
    static void Enter() noexcept;

private:
    DWORD thread_;
    bool tried_ = false;
    bool entered_ = false;
};

// CoCreateInstance of an in-process server, in the user-interface thread's apartment.
HRESULT CreateInProcess(REFCLSID server, REFIID id, void** object) noexcept;

// CoTaskMemFree, with ole32.dll loaded at its first call.
void FreeCoTaskMemory(void* memory) noexcept;

// A string the system allocated with CoTaskMemAlloc.
using CoTaskString = OwnedHandle<PWSTR, &FreeCoTaskMemory>;

}  // namespace tav
