#pragma once
#include <windows.h>

#include <atomic>
#include <cstddef>
#include <type_traits>

namespace tav {

// Takes the program's folder and the current folder out of the search for every DLL the process loads
// from now on, also those that system DLLs load for it: a DLL planted beside the program, as in a
// Downloads folder, is never loaded in place of the system's. Called before anything else. Windows 7
// without KB2533623 cannot: there only the current folder goes, and the program's own loads
// (LoadSystemLibrary) name the system folder themselves.
void SearchDllsInSystemFolderOnly() noexcept;

// A system DLL of the program's own choosing, from the system folder alone; null where it is missing.
HMODULE LoadSystemLibrary(const wchar_t* dll) noexcept;
// The same where the system lacks the search flags (Windows 7 without KB2533623): by the DLL's full path
// in the system folder, its imports looked for there first; a name the program's manifest sends to a
// side-by-side copy (the common controls) by its name, which finds that copy before any folder.
HMODULE LoadSystemLibraryWithoutSearchFlags(const wchar_t* dll) noexcept;

// A function of a system DLL that not every supported Windows version has; null where it is missing.
template <class Function>
Function SystemFunction(const wchar_t* dll, const char* name) {
    HMODULE module = ::GetModuleHandleW(dll);
    if (!module) module = LoadSystemLibrary(dll);
    return module ? reinterpret_cast<Function>(reinterpret_cast<void*>(::GetProcAddress(module, name))) : nullptr;
}

// HRESULT_FROM_WIN32(ERROR_PROC_NOT_FOUND), the failure a missing function that answers an HRESULT reports.
inline constexpr HRESULT FunctionMissing = static_cast<HRESULT>(0x8007007FL);

// Where SystemCall finds its function: looked up at the first call, once for all threads.
class SystemEntry {
public:
    constexpr SystemEntry(const wchar_t* dll, const char* name) noexcept : dll_(dll), name_(name) {}
    SystemEntry(const SystemEntry&) = delete;
    SystemEntry& operator=(const SystemEntry&) = delete;

    // Null where the DLL or the function is missing.
    void* Address() noexcept;

private:
    const wchar_t* dll_;
    const char* name_;
    std::atomic<void*> address_{nullptr};
    std::atomic<bool> looked_{false};
};

// A function of a system DLL that the program does not import, so that the DLL loads at the function's
// first call instead of before the program starts. Where the DLL or the function is missing, a call fails
// as the function itself fails: it returns the failure value given here, with ERROR_PROC_NOT_FOUND as the
// thread's last error. Each is declared once, constinit, so that nothing of it runs before its first call;
// any thread may call it.
//
//     constinit SystemCall<decltype(&::ShellExecuteW)> shellExecute{L"shell32.dll", "ShellExecuteW", nullptr};
template <class Function>
class SystemCall;

template <class Result, class... Args>
class SystemCall<Result(WINAPI*)(Args...)> {
    using Function = Result(WINAPI*)(Args...);
    // A function without a result has no failure value.
    using Failure = std::conditional_t<std::is_void_v<Result>, std::nullptr_t, Result>;

public:
    constexpr SystemCall(const wchar_t* dll, const char* name) noexcept
        requires std::is_void_v<Result>
        : entry_(dll, name) {}
    constexpr SystemCall(const wchar_t* dll, const char* name, Failure failure) noexcept
        requires(!std::is_void_v<Result>)
        : entry_(dll, name), failure_(failure) {}

    Result operator()(Args... args) {
        if (void* const address = entry_.Address()) return reinterpret_cast<Function>(address)(args...);
        ::SetLastError(ERROR_PROC_NOT_FOUND);
        if constexpr (std::is_void_v<Result>) {
            return;
        } else {
            return failure_;
        }
    }

    // Looks the function up now, loading its DLL, rather than at its first call; false where it is missing.
    bool Load() noexcept { return entry_.Address() != nullptr; }

private:
    SystemEntry entry_;
    Failure failure_{};
};

}  // namespace tav
