#pragma once
#include <string>
#include <string_view>

namespace tav {

// The program's strings are UTF-8; the system's wide calls take UTF-16. Invalid UTF-8 becomes
// U+FFFD.
std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view wide);

// The system's ANSI code page. Characters the code page lacks become "?" (no best-fit
// look-alikes). With "Use Unicode UTF-8" it is UTF-8, which holds every character.
std::string WideToAnsi(std::wstring_view wide);
std::wstring AnsiToWide(std::string_view ansi);

}  // namespace tav
