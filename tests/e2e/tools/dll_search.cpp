// Test helper run under Wine: loads system DLLs as the program does where Windows lacks the search flags
// (Windows 7 without KB2533623), and prints where each one came from, one line each:
//
//   dll_search.exe <name>...        e.g. dll_search.exe uxtheme.dll version.dll
//
//   <name>|<the full path of the module loaded>    or    <name>|not loaded
//
// Run it from a folder that holds DLLs of those names: none of them may be the one loaded. Exit code 0:
// every name loaded; 1: some did not.
#include <windows.h>

#include <cwchar>

#include "platform/win32/SystemFunction.h"

int wmain(int argc, wchar_t** argv) {
    int missing = 0;
    for (int i = 1; i < argc; ++i) {
        const HMODULE module = tav::LoadSystemLibraryWithoutSearchFlags(argv[i]);
        wchar_t path[MAX_PATH] = {};
        if (!module || ::GetModuleFileNameW(module, path, MAX_PATH) == 0) {
            std::wprintf(L"%ls|not loaded\n", argv[i]);
            ++missing;
            continue;
        }
        std::wprintf(L"%ls|%ls\n", argv[i], path);
    }
    return missing == 0 ? 0 : 1;
}
