// Test helper run under Wine: stands for a program someone planted where a name alone could reach it,
// beside a tile's folder or in the folder a program was started from. Started, it writes "ran" into a
// file named after itself with ".ran" added ("C:\probe\Gone.exe.ran"), so a test sees that it ran and
// which copy did. Exit code 0: written; 1: it could not be.
#include <windows.h>

#include <cstdio>
#include <string>

int wmain() {
    wchar_t own[MAX_PATH] = {};
    const DWORD length = ::GetModuleFileNameW(nullptr, own, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return 1;
    const std::wstring marker = std::wstring(own, length) + L".ran";
    FILE* out = _wfopen(marker.c_str(), L"w");
    if (!out) return 1;
    std::fputs("ran\n", out);
    return std::fclose(out) == 0 ? 0 : 1;
}
