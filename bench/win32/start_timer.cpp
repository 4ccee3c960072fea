// Starts a program several times and prints how long each start took to make a window with a given
// title, and, when a second title is given, for the window with that title to be gone again (Tavolin's
// start-up screen, which closes once the bar and its notification icon are in place). Each started
// process is ended once timed, and the notification icon it leaves behind (id 1 of its window, as Tavolin
// adds it) is removed, as the shell does once the pointer passes over it: under Wine a dead icon left in
// place slows the next start's own icon by more than a second.
//
//   bench_start.exe <starts> <program> <title> [<title gone at the end>]
//
// Prints one line: "starts N: median M ms, fastest F ms, slowest S ms (each in order: ...)".
#include <windows.h>
#include <shellapi.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

constexpr ULONGLONG StartTimeoutMs = 30000;

double Milliseconds(LARGE_INTEGER from, LARGE_INTEGER to) {
    LARGE_INTEGER frequency;
    ::QueryPerformanceFrequency(&frequency);
    return static_cast<double>(to.QuadPart - from.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

bool Ready(const wchar_t* title, const wchar_t* gone) {
    if (::FindWindowW(nullptr, title) == nullptr) return false;
    return gone == nullptr || ::FindWindowW(nullptr, gone) == nullptr;
}

// One start: milliseconds until ready, or a negative number when it did not get there.
double TimeOneStart(const std::wstring& program, const wchar_t* title, const wchar_t* gone) {
    std::wstring folder = program.substr(0, program.find_last_of(L"\\/") + 1);
    std::wstring commandLine = L"\"" + program + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    LARGE_INTEGER start, ready;
    ::QueryPerformanceCounter(&start);
    if (!::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          folder.empty() ? nullptr : folder.c_str(), &startup, &process)) {
        return -1;
    }
    const ULONGLONG deadline = ::GetTickCount64() + StartTimeoutMs;
    bool ok = false;
    while (::GetTickCount64() < deadline && ::WaitForSingleObject(process.hProcess, 0) == WAIT_TIMEOUT) {
        if (Ready(title, gone)) {
            ok = true;
            break;
        }
        ::Sleep(1);
    }
    ::QueryPerformanceCounter(&ready);
    NOTIFYICONDATAW icon{};
    icon.cbSize = sizeof icon;
    icon.hWnd = ::FindWindowW(nullptr, title);
    icon.uID = 1;
    ::TerminateProcess(process.hProcess, 0);
    (void)::Shell_NotifyIconW(NIM_DELETE, &icon);
    ::WaitForSingleObject(process.hProcess, 5000);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return ok ? Milliseconds(start, ready) : -1;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 4) {
        std::fputs("usage: bench_start <starts> <program> <title> [<title gone at the end>]\n", stderr);
        return 2;
    }
    const int starts = std::max(1, static_cast<int>(std::wcstol(argv[1], nullptr, 10)));
    const wchar_t* gone = argc > 4 ? argv[4] : nullptr;
    std::vector<double> times;
    for (int i = 0; i < starts; ++i) {
        const double ms = TimeOneStart(argv[2], argv[3], gone);
        if (ms < 0) {
            std::fprintf(stderr, "start %d did not get ready\n", i + 1);
            return 1;
        }
        times.push_back(ms);
        ::Sleep(300);  // the ended process's windows are cleaned up
    }
    std::string each;
    for (const double ms : times) each += (each.empty() ? "" : " ") + std::to_string(static_cast<int>(ms + 0.5));
    std::sort(times.begin(), times.end());
    std::printf("starts %d: median %.1f ms, fastest %.1f ms, slowest %.1f ms (each in order: %s)\n", starts,
                times[times.size() / 2], times.front(), times.back(), each.c_str());
    return 0;
}
