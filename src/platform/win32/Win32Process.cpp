#include "platform/win32/Win32Services.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "platform/win32/CrashRecorder.h"
#include "platform/win32/KnownPaths.h"
#include "platform/win32/SystemFunction.h"
#include "platform/win32/Wide.h"
#include "platform/win32/Win32Window.h"

namespace tav {

namespace {

constexpr const wchar_t* Advapi32 = L"advapi32.dll";
constinit SystemCall<decltype(&::OpenProcessToken)> openProcessToken{Advapi32, "OpenProcessToken", FALSE};
constinit SystemCall<decltype(&::LookupPrivilegeValueW)> lookupPrivilegeValue{Advapi32, "LookupPrivilegeValueW",
                                                                             FALSE};
constinit SystemCall<decltype(&::AdjustTokenPrivileges)> adjustTokenPrivileges{Advapi32, "AdjustTokenPrivileges",
                                                                              FALSE};

// How often a claim looks again for a mutex it may not open, which goes with its instance.
constexpr DWORD ClaimRetryMs = 100;

// ExitWindowsEx needs the shutdown privilege, which a user's token holds but does not enable.
// A failure here shows in ExitWindowsEx's result.
void EnableShutdownPrivilege() {
    KernelHandle token;
    if (!openProcessToken(::GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, token.put())) return;
    TOKEN_PRIVILEGES privileges{};
    privileges.PrivilegeCount = 1;
    privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
    if (!lookupPrivilegeValue(nullptr, SE_SHUTDOWN_NAME, &privileges.Privileges[0].Luid)) return;
    (void)adjustTokenPrivileges(token.get(), FALSE, &privileges, 0, nullptr, nullptr);
}

// A path of MAX_PATH characters or more, in the form that lifts the limit.
std::wstring ExtendedPath(const std::wstring& path) {
    constexpr std::wstring_view Extended = L"\\\\?\\";
    if (path.size() < MAX_PATH || path.starts_with(Extended)) return path;
    if (path.starts_with(L"\\\\")) return L"\\\\?\\UNC\\" + path.substr(2);
    return std::wstring(Extended) + path;
}

// Starts `application` (a full path) with `commandLine`, whose first word names it, in the system folder,
// the one current folder that is neither too long for a process nor anyone's to fill.
bool StartProcess(const std::wstring& application, std::wstring commandLine, STARTUPINFOW startup) {
    const std::wstring folder = SystemFolder();
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!::CreateProcessW(application.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          folder.empty() ? nullptr : folder.c_str(), &startup, &started)) {
        return false;
    }
    const KernelHandle process(started.hProcess);
    const KernelHandle thread(started.hThread);
    return true;
}

bool EndSession(UINT how) {
    EnableShutdownPrivilege();
    return ::ExitWindowsEx(how, SHTDN_REASON_MAJOR_OTHER | SHTDN_REASON_FLAG_PLANNED) != FALSE;
}

}  // namespace

bool Win32Power::ShutDown() { return EndSession(EWX_SHUTDOWN); }

bool Win32Power::Restart() { return EndSession(EWX_REBOOT); }

bool Win32Power::RunShutdownCommand(const std::string& arguments) {
    // By its full path in the system folder: no file beside the program or on the search path can
    // stand in for it.
    const std::wstring system = SystemFolder();
    if (system.empty()) return false;
    const std::wstring program = system + L"\\shutdown.exe";
    STARTUPINFOW startup{};
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWMINIMIZED;
    return StartProcess(program, L"\"" + program + L"\" " + Widen(arguments), startup);
}

void Win32Process::RecordCrashesIn(const std::string& path) { RecordCrashesAt(Widen(path)); }

void Win32Process::Exit(int code) { ::ExitProcess(static_cast<UINT>(code)); }

std::uint32_t Win32Process::Id() { return ::GetCurrentProcessId(); }

// As the C runtime split the command line at the start (the shell's splitter would load its library).
std::vector<std::string> Win32Process::Arguments() {
    std::vector<std::string> arguments;
    // The first word is the program's own name.
    for (int i = 1; __wargv && i < __argc; ++i) arguments.push_back(Narrow(__wargv[i]));
    return arguments;
}

void Win32Process::WaitForExit(std::uint32_t processId, unsigned waitMs) {
    // SYNCHRONIZE is the right to wait and nothing more, whatever process the id names.
    const KernelHandle process(::OpenProcess(SYNCHRONIZE, FALSE, processId));
    if (process) ::WaitForSingleObject(process.get(), waitMs);
}

bool Win32Process::ClaimSingleInstance(unsigned waitMs) {
    if (instanceMutex_) return true;
    const ULONGLONG deadline = ::GetTickCount64() + waitMs;
    const auto remaining = [deadline] {
        const ULONGLONG now = ::GetTickCount64();
        return static_cast<DWORD>(now < deadline ? deadline - now : 0);
    };
    for (;;) {
        KernelHandle mutex(::CreateMutexW(nullptr, FALSE, InstanceMutexName));
        if (mutex) {
            // An instance that ended without releasing the mutex leaves it abandoned, which hands it over.
            const DWORD wait = ::WaitForSingleObject(mutex.get(), remaining());
            if (wait != WAIT_OBJECT_0 && wait != WAIT_ABANDONED) return false;
            instanceMutex_ = std::move(mutex);
            return true;
        }
        // The mutex of an instance started as administrator refuses this process: that instance runs,
        // and its mutex goes with it. Without the mutex for any other reason there is no way to tell;
        // running twice beats not running.
        if (::GetLastError() != ERROR_ACCESS_DENIED) return true;
        if (remaining() == 0) return false;
        ::Sleep(std::min(remaining(), ClaimRetryMs));
    }
}

bool Win32Process::SignalRunningInstance(unsigned waitMs) {
    const UINT message = OpenRequestMessage();
    if (!message) return false;
    bool taken = false;
    // Every such window of the running instance hears it: for a moment the start-up screen and the bar
    // both stand, and each knows what to do.
    for (HWND window = ::FindWindowExW(nullptr, nullptr, OpenRequestWindowClass, nullptr); window;
         window = ::FindWindowExW(nullptr, window, OpenRequestWindowClass, nullptr)) {
        // This process was just started by the user and may bring a window to the front; the running
        // one may only when it is allowed to.
        DWORD owner = 0;
        if (::GetWindowThreadProcessId(window, &owner)) ::AllowSetForegroundWindow(owner);
        // Sent, not posted, to hear the answer: a window whose process is ending takes nothing.
        DWORD_PTR answer = 0;
        if (::SendMessageTimeoutW(window, message, 0, 0, SMTO_ABORTIFHUNG, waitMs, &answer) &&
            answer == OpenRequestTaken) {
            taken = true;
        }
    }
    return taken;
}

// Not through the shell, which may stop an executable that came from a downloaded zip at its "Open
// File - Security Warning" prompt.
bool Win32Process::StartAgain(const std::string& arguments) {
    const std::wstring program = ModulePath();
    if (program.empty()) return false;
    // The application name lifts the command line's MAX_PATH limit on its first word.
    return StartProcess(ExtendedPath(program), L"\"" + program + L"\" " + Widen(arguments), STARTUPINFOW{});
}

}  // namespace tav
