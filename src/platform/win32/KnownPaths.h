#pragma once
#include <windows.h>

#include <string>
#include <vector>

namespace tav {

// The full path of the program's executable; empty when the system cannot tell it.
inline std::wstring ModulePath() {
    // Paths may be longer than MAX_PATH; the call cuts the name when the buffer is short.
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) return {};
        if (length < buffer.size()) return std::wstring(buffer.data(), length);
        if (buffer.size() >= 32768) return {};
        buffer.resize(buffer.size() * 2);
    }
}

// The system folder ("C:\Windows\System32"), which holds only the system's own files; empty when the
// system cannot tell it.
inline std::wstring SystemFolder() {
    wchar_t folder[MAX_PATH] = {};
    const UINT length = ::GetSystemDirectoryW(folder, MAX_PATH);
    return length > 0 && length < MAX_PATH ? std::wstring(folder, length) : std::wstring();
}

}  // namespace tav
