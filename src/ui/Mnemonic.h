#pragma once
#include <string>
#include <string_view>

namespace tav {

// The text a label shows for a caption with "&" mnemonic markers: "&&" shows one ampersand, a
// single "&" is not shown (it would underline the next character).
std::string StripMnemonics(std::string_view caption);

}  // namespace tav
