#include "platform/win32/Wide.h"

#include <windows.h>

#include <climits>

namespace tav {

namespace {

std::wstring ToWide(UINT codePage, std::string_view bytes) {
    if (bytes.empty() || bytes.size() > INT_MAX) return {};
    const int length = static_cast<int>(bytes.size());
    const int needed = ::MultiByteToWideChar(codePage, 0, bytes.data(), length, nullptr, 0);
    if (needed <= 0) return {};
    std::wstring wide(static_cast<size_t>(needed), L'\0');
    ::MultiByteToWideChar(codePage, 0, bytes.data(), length, wide.data(), needed);
    return wide;
}

std::string FromWide(UINT codePage, std::wstring_view wide) {
    if (wide.empty() || wide.size() > INT_MAX) return {};
    const int length = static_cast<int>(wide.size());
    // UTF-8 takes neither flags nor a default character.
    const bool ansi = codePage != CP_UTF8;
    const DWORD flags = ansi ? WC_NO_BEST_FIT_CHARS : 0;
    const char* fallback = ansi ? "?" : nullptr;
    const int needed = ::WideCharToMultiByte(codePage, flags, wide.data(), length, nullptr, 0, fallback, nullptr);
    if (needed <= 0) return {};
    std::string bytes(static_cast<size_t>(needed), '\0');
    ::WideCharToMultiByte(codePage, flags, wide.data(), length, bytes.data(), needed, fallback, nullptr);
    return bytes;
}

}  // namespace

std::wstring Widen(std::string_view utf8) { return ToWide(CP_UTF8, utf8); }
std::string Narrow(std::wstring_view wide) { return FromWide(CP_UTF8, wide); }
// By its number, not CP_ACP, which the flags above would not tell from UTF-8 ("Use Unicode UTF-8").
std::string WideToAnsi(std::wstring_view wide) { return FromWide(::GetACP(), wide); }
std::wstring AnsiToWide(std::string_view ansi) { return ToWide(::GetACP(), ansi); }

}  // namespace tav
