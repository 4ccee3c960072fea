// Test helper run under Wine: stands in for a running copy of the program that a second start meets, with the
// program's own names for the instance's mutex, its window class and its open request:
//
//   instance_holder.exe elevated <request file> <stop file>
//       holds the mutex so that the program may not open it, as an instance started as administrator holds it
//       from one that was not, and has a window that takes open requests as the program's do, adding a line
//       "request" to the request file for each; until the stop file exists
//   instance_holder.exe ending <ms> | <stop file>
//       holds the mutex with a window that takes no open request, as an instance does while it ends (its
//       thread in the system's ending of the process, its windows still there), and ends after that many
//       milliseconds, or once the stop file exists
//
// Prints "held" once it holds the mutex. Exit code 0: held and let go; 1: the mutex was held already; 2: bad
// arguments.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <cwctype>

#include "platform/win32/Win32Services.h"
#include "platform/win32/Win32Window.h"

namespace {

const wchar_t* requestFile = nullptr;

LRESULT CALLBACK TakeRequests(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != tav::OpenRequestMessage()) return ::DefWindowProcW(window, message, wParam, lParam);
    const HANDLE file = ::CreateFileW(requestFile, FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        DWORD written = 0;
        ::WriteFile(file, "request\n", 8, &written, nullptr);
        ::CloseHandle(file);
    }
    return tav::OpenRequestTaken;
}

// A hidden window of the class the program's bar and start-up screen have.
void MakeWindow() {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &TakeRequests;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.lpszClassName = tav::OpenRequestWindowClass;
    ::RegisterClassExW(&windowClass);
    ::CreateWindowExW(WS_EX_TOOLWINDOW, tav::OpenRequestWindowClass, L"instance_holder", WS_POPUP, 0, 0, 0, 0, nullptr,
                      nullptr, windowClass.hInstance, nullptr);
}

bool Exists(const wchar_t* path) { return ::GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES; }

// Until the stop file exists, or without one until the time is up; the window's messages run only when
// it answers.
void Hold(const wchar_t* stopFile, DWORD ms, bool answers) {
    const ULONGLONG end = ::GetTickCount64() + ms;
    for (;;) {
        if (stopFile ? Exists(stopFile) : ::GetTickCount64() >= end) return;
        if (!answers) {
            ::Sleep(50);
            continue;
        }
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        MSG message;
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&message);
    }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const bool elevated = argc == 4 && std::wcscmp(argv[1], L"elevated") == 0;
    const bool ending = argc == 3 && std::wcscmp(argv[1], L"ending") == 0;
    if (!elevated && !ending) {
        std::fprintf(stderr, "usage: instance_holder.exe elevated <request file> <stop file> | ending <ms> | <stop file>\n");
        return 2;
    }
    // An empty access list grants no one anything: no other process may open the mutex.
    SECURITY_DESCRIPTOR closed{};
    ::InitializeSecurityDescriptor(&closed, SECURITY_DESCRIPTOR_REVISION);
    ACL noAccess{};
    ::InitializeAcl(&noAccess, sizeof noAccess, ACL_REVISION);
    ::SetSecurityDescriptorDacl(&closed, TRUE, &noAccess, FALSE);
    SECURITY_ATTRIBUTES attributes{sizeof attributes, &closed, FALSE};
    const HANDLE mutex = ::CreateMutexW(elevated ? &attributes : nullptr, TRUE, tav::InstanceMutexName);
    if (!mutex || ::GetLastError() == ERROR_ALREADY_EXISTS) {
        std::fprintf(stderr, "instance_holder: the mutex is held already\n");
        return 1;
    }
    if (elevated) requestFile = argv[2];
    MakeWindow();
    std::printf("held\n");
    std::fflush(stdout);
    const bool timed = ending && std::iswdigit(argv[2][0]);
    Hold(elevated ? argv[3] : (timed ? nullptr : argv[2]), timed ? static_cast<DWORD>(std::wcstoul(argv[2], nullptr, 10)) : 0,
         elevated);
    ::ReleaseMutex(mutex);
    ::CloseHandle(mutex);
    return 0;
}
