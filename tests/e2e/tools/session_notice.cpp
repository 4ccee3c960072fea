// Test helper run under Wine beside Tavolin.exe: tells the running program's bar that the user locked or
// unlocked the session, with the message the system sends a window that watches the session
// (test_session_lock):
//
//   session_notice.exe lock|unlock
//
// The message is sent, not posted: the bar has handled it when the helper ends. Exit code 0: handled;
// 1: no bar window, or it did not answer within 5 s; 2: usage.
#include <windows.h>
#include <wtsapi32.h>

#include <cstdio>
#include <cwchar>

#include "platform/win32/Win32Window.h"

int wmain(int argc, wchar_t** argv) {
    const bool lock = argc == 2 && std::wcscmp(argv[1], L"lock") == 0;
    if (argc != 2 || (!lock && std::wcscmp(argv[1], L"unlock") != 0)) {
        std::fprintf(stderr, "usage: session_notice.exe lock|unlock\n");
        return 2;
    }
    const HWND bar = ::FindWindowW(tav::OpenRequestWindowClass, L"Tavolin");
    if (!bar) {
        std::fprintf(stderr, "session_notice: no bar window\n");
        return 1;
    }
    DWORD session = 0;
    (void)::ProcessIdToSessionId(::GetCurrentProcessId(), &session);
    DWORD_PTR answer = 0;
    if (!::SendMessageTimeoutW(bar, WM_WTSSESSION_CHANGE, lock ? WTS_SESSION_LOCK : WTS_SESSION_UNLOCK,
                               static_cast<LPARAM>(session), SMTO_ABORTIFHUNG, 5000, &answer)) {
        std::fprintf(stderr, "session_notice: the bar did not answer (%lu)\n", ::GetLastError());
        return 1;
    }
    return 0;
}
