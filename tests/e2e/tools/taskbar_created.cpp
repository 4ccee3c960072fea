// Test helper run under Wine beside Tavolin.exe: tells every top-level window that the notification area
// was made anew, as Explorer does when it restarts, by broadcasting the registered "TaskbarCreated".
//
//   taskbar_created.exe C:\sent.txt
//
// Run it in the desktop the program runs in: a broadcast reaches the windows of its own desktop only.
// The broadcast waits for every window to handle it; then the file gets the line "sent", so a caller that
// cannot wait for the process knows when it is done. Exit code 0: sent; 1: it could not be sent; 2: the
// file could not be written.
#include <windows.h>

#include <cstdio>

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: taskbar_created.exe <file>\n");
        return 2;
    }
    const UINT message = ::RegisterWindowMessageW(L"TaskbarCreated");
    DWORD_PTR answer = 0;
    if (message == 0 || !::SendMessageTimeoutW(HWND_BROADCAST, message, 0, 0, SMTO_ABORTIFHUNG, 5000, &answer)) {
        std::fprintf(stderr, "taskbar_created: the broadcast failed (%lu)\n", ::GetLastError());
        return 1;
    }
    FILE* out = _wfopen(argv[1], L"w");
    if (!out) return 2;
    std::fputs("sent\n", out);
    return std::fclose(out) == 0 ? 0 : 2;
}
