// Test helper run under Wine beside Tavolin.exe: makes the running program fault as a bug in it would,
// on a thread of its own that starts at the first byte of the program's executable image, which holds
// no code (the image's headers, mapped readable but not executable):
//
//   inject_fault.exe
//
// Run it in the desktop the program runs in: windows of other desktops are not found. Exit code 0: the
// thread was started; 1: no running program found; 2: the program could not be reached.
#include <windows.h>
#include <psapi.h>

#include <cstdio>

#include "platform/win32/Win32Window.h"

int wmain() {
    const HWND window = ::FindWindowW(tav::OpenRequestWindowClass, nullptr);
    DWORD processId = 0;
    if (!window || !::GetWindowThreadProcessId(window, &processId)) {
        std::fprintf(stderr, "inject_fault: no running program\n");
        return 1;
    }
    const HANDLE process = ::OpenProcess(PROCESS_CREATE_THREAD | PROCESS_QUERY_INFORMATION | PROCESS_VM_OPERATION |
                                             PROCESS_VM_READ | PROCESS_VM_WRITE,
                                         FALSE, processId);
    HMODULE executable = nullptr;
    DWORD needed = 0;
    // The first module of a process is its executable.
    if (!process || !::K32EnumProcessModules(process, &executable, sizeof executable, &needed) || !executable) {
        std::fprintf(stderr, "inject_fault: the program's executable was not found (%lu)\n", ::GetLastError());
        return 2;
    }
    const HANDLE thread = ::CreateRemoteThread(process, nullptr, 0,
                                               reinterpret_cast<LPTHREAD_START_ROUTINE>(reinterpret_cast<void*>(executable)),
                                               nullptr, 0, nullptr);
    if (!thread) {
        std::fprintf(stderr, "inject_fault: no thread started (%lu)\n", ::GetLastError());
        return 2;
    }
    ::CloseHandle(thread);
    ::CloseHandle(process);
    return 0;
}
