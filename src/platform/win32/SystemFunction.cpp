#include "platform/win32/SystemFunction.h"

#include <cwchar>

namespace tav {

namespace {

using SetDefaultDllDirectoriesFunction = BOOL(WINAPI*)(DWORD);

// The search flags (LOAD_LIBRARY_SEARCH_*) came to Windows 7 with KB2533623, together with this
// function: where it is missing, so are they, and a load that names them fails.
SetDefaultDllDirectoriesFunction SetDefaultDllDirectoriesFunctionOf() noexcept {
    const HMODULE kernel = ::GetModuleHandleW(L"kernel32.dll");
    return kernel ? reinterpret_cast<SetDefaultDllDirectoriesFunction>(
                        reinterpret_cast<void*>(::GetProcAddress(kernel, "SetDefaultDllDirectories")))
                  : nullptr;
}

bool HasSearchFlags() noexcept {
    static const bool has = SetDefaultDllDirectoriesFunctionOf() != nullptr;
    return has;
}

// The program's manifest sends some names to a side-by-side copy (the common controls, version 6).
bool RedirectedSideBySide(const wchar_t* dll) noexcept {
    ACTCTX_SECTION_KEYED_DATA found{};
    found.cbSize = sizeof found;
    return ::FindActCtxSectionStringW(0, nullptr, ACTIVATION_CONTEXT_SECTION_DLL_REDIRECTION, dll, &found) != FALSE;
}

HMODULE LoadFromSystemFolder(const wchar_t* dll) noexcept {
    wchar_t path[MAX_PATH] = {};
    const UINT length = ::GetSystemDirectoryW(path, MAX_PATH);
    const size_t name = std::wcslen(dll);
    if (length == 0 || length + 1 + name >= MAX_PATH) return nullptr;
    path[length] = L'\\';
    std::wmemcpy(path + length + 1, dll, name + 1);
    return ::LoadLibraryExW(path, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

}  // namespace

void SearchDllsInSystemFolderOnly() noexcept {
    if (const SetDefaultDllDirectoriesFunction setDefault = SetDefaultDllDirectoriesFunctionOf()) {
        if (setDefault(LOAD_LIBRARY_SEARCH_SYSTEM32)) return;
    }
    (void)::SetDllDirectoryW(L"");
}

HMODULE LoadSystemLibrary(const wchar_t* dll) noexcept {
    if (HasSearchFlags()) return ::LoadLibraryExW(dll, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    return LoadSystemLibraryWithoutSearchFlags(dll);
}

HMODULE LoadSystemLibraryWithoutSearchFlags(const wchar_t* dll) noexcept {
    if (RedirectedSideBySide(dll)) return ::LoadLibraryW(dll);
    return LoadFromSystemFolder(dll);
}

// Two threads that meet at the first call both look the function up and find the same.
void* SystemEntry::Address() noexcept {
    if (!looked_.load(std::memory_order_acquire)) {
        address_.store(SystemFunction<void*>(dll_, name_), std::memory_order_relaxed);
        looked_.store(true, std::memory_order_release);
    }
    return address_.load(std::memory_order_relaxed);
}

}  // namespace tav
