// Test helper run under Wine beside Tavolin.exe: writes the monitors the system reports, one a line, as
// "left,top,width,height work left,top,width,height" with " primary" after the primary one (test_monitors).
//
//   monitors.exe C:\monitors.txt
//
// Exit code 0: written; 2: the file could not be written.
#include <windows.h>

#include <cstdio>

namespace {

BOOL CALLBACK Write(HMONITOR monitor, HDC, LPRECT, LPARAM file) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (!::GetMonitorInfoW(monitor, &info)) return TRUE;
    const RECT& b = info.rcMonitor;
    const RECT& w = info.rcWork;
    std::fprintf(reinterpret_cast<FILE*>(file), "%ld,%ld,%ld,%ld work %ld,%ld,%ld,%ld%s\n", b.left, b.top,
                 b.right - b.left, b.bottom - b.top, w.left, w.top, w.right - w.left, w.bottom - w.top,
                 (info.dwFlags & MONITORINFOF_PRIMARY) ? " primary" : "");
    return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: monitors.exe <file>\n");
        return 2;
    }
    FILE* out = _wfopen(argv[1], L"w");
    if (!out) return 2;
    ::EnumDisplayMonitors(nullptr, nullptr, Write, reinterpret_cast<LPARAM>(out));
    return std::fclose(out) == 0 ? 0 : 2;
}
