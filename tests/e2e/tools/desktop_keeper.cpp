// Run by scripts/run and the end-to-end tests under Wine, inside a Wine desktop window: starts a program
// and stays in the desktop while any process of that program runs, a copy it restarted into too, then ends.
//
//   desktop_keeper.exe <program> [arguments]
//
// Wine 8's server closes a desktop window once, as it counts, only its manager's threads use the desktop.
// A thread of the manager that ends leaves the desktop's users before it leaves the manager's threads, so
// while one single-threaded program is all the desktop holds besides the manager, the end of any manager
// thread looks like the end of the last program: the desktop closes and takes the program with it. The
// manager ends such a thread a few seconds after a folder window it served has gone. This process's own
// thread keeps the count above that while the program runs, and its end lets the desktop close as
// before. Exit code 0: the program and its copies have ended; 1: the program could not be started;
// 2: no program was named.
#include <windows.h>
#include <tlhelp32.h>

#include <string>
#include <vector>

namespace {

// The command line after its first word, the keeper's own name, quoted as it was given.
const wchar_t* AfterFirstWord(const wchar_t* line) {
    bool quoted = false;
    for (; *line && (quoted || (*line != L' ' && *line != L'\t')); ++line) {
        if (*line == L'"') quoted = !quoted;
    }
    while (*line == L' ' || *line == L'\t') ++line;
    return line;
}

// The file name of the process's executable, as the process list names it; empty when it cannot be read.
std::wstring ExecutableName(HANDLE process) {
    std::wstring path(32768, L'\0');
    DWORD size = static_cast<DWORD>(path.size());
    if (!::QueryFullProcessImageNameW(process, 0, path.data(), &size)) return {};
    path.resize(size);
    return path.substr(path.find_last_of(L"\\/") + 1);
}

// Handles to the running processes whose executable has that file name, as many as one wait takes.
std::vector<HANDLE> RunningProcessesNamed(const std::wstring& name) {
    std::vector<HANDLE> running;
    const HANDLE snapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return running;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = ::Process32FirstW(snapshot, &entry); more && running.size() < MAXIMUM_WAIT_OBJECTS;
         more = ::Process32NextW(snapshot, &entry)) {
        if (::lstrcmpiW(entry.szExeFile, name.c_str()) != 0) continue;
        const HANDLE process = ::OpenProcess(SYNCHRONIZE, FALSE, entry.th32ProcessID);
        // One that has just ended may still be listed.
        if (process && ::WaitForSingleObject(process, 0) == WAIT_TIMEOUT) {
            running.push_back(process);
        } else if (process) {
            ::CloseHandle(process);
        }
    }
    ::CloseHandle(snapshot);
    return running;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    std::wstring command = AfterFirstWord(::GetCommandLineW());
    if (command.empty()) return 2;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &started)) {
        return 1;
    }
    ::CloseHandle(started.hThread);
    const std::wstring name = ExecutableName(started.hProcess);
    std::vector<HANDLE> running{started.hProcess};
    // A copy that replaces the program is started before the program ends, so it is listed once the
    // program has ended.
    while (!running.empty()) {
        ::WaitForMultipleObjects(static_cast<DWORD>(running.size()), running.data(), FALSE, INFINITE);
        for (const HANDLE process : running) ::CloseHandle(process);
        running = name.empty() ? std::vector<HANDLE>{} : RunningProcessesNamed(name);
    }
    return 0;
}
