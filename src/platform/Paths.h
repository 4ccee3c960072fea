#pragma once
#include <string_view>

namespace tav {

// A drive and its root ("D:\...") or a network share ("\\server\share\..."): a path that names one place
// whatever the current drive and folder. Any other is taken from the current drive's root or the
// current folder, wherever those happen to be.
inline bool IsFullyQualified(std::string_view path) {
    const auto separator = [](char c) { return c == '\\' || c == '/'; };
    if (path.size() < 3) return false;
    const char drive = static_cast<char>(path[0] & ~0x20);
    if (drive >= 'A' && drive <= 'Z' && path[1] == ':' && separator(path[2])) return true;
    return separator(path[0]) && separator(path[1]);
}

}  // namespace tav
