#include "platform/win32/Win32Services.h"

#include <cstdlib>
#include <utility>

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

// Per session: another user's bar on the same machine is no second instance.
constexpr wchar_t InstanceMutexName[] = L"Local\\Tavolin.Bar";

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
    wchar_t system[MAX_PATH] = {};
    const UINT length = ::GetSystemDirectoryW(system, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return false;
    const std::wstring program = std::wstring(system) + L"\\shutdown.exe";
    std::wstring commandLine = L"\"" + program + L"\" " + Widen(arguments);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWMINIMIZED;
    PROCESS_INFORMATION started{};
    if (!::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, system, &startup,
                          &started)) {
        return false;
    }
    const KernelHandle process(started.hProcess);
    const KernelHandle thread(started.hThread);
    return true;
}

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

bool Win32Process::ClaimSingleInstance() {
    if (instanceMutex_) return true;
    KernelHandle mutex(::CreateMutexW(nullptr, FALSE, InstanceMutexName));
    // Without the mutex there is no way to tell; running twice beats not running.
    if (!mutex) return true;
    // An instance that ended without releasing the mutex leaves it abandoned, which hands it over.
    const DWORD wait = ::WaitForSingleObject(mutex.get(), 0);
    if (wait != WAIT_OBJECT_0 && wait != WAIT_ABANDONED) return false;
    instanceMutex_ = std::move(mutex);
    return true;
}

void Win32Process::SignalRunningInstance() {
    const UINT message = OpenRequestMessage();
    if (!message) return;
    // Every such window of the running instance hears it: for a moment the start-up screen and the bar
    // both stand, and each knows what to do.
    for (HWND window = ::FindWindowExW(nullptr, nullptr, OpenRequestWindowClass, nullptr); window;
         window = ::FindWindowExW(nullptr, window, OpenRequestWindowClass, nullptr)) {
        // This process was just started by the user and may bring a window to the front; the running
        // one may only when it is allowed to.
        DWORD owner = 0;
        if (::GetWindowThreadProcessId(window, &owner)) ::AllowSetForegroundWindow(owner);
        ::PostMessageW(window, message, 0, 0);
    }
}

}  // namespace tav
