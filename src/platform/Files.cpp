/*
 * Recognises a write's temporary files by name alone: both names are folded to lower case, then
 * what stands between the file name and ".tmp" decides.
 */
#include "platform/Files.h"

#include <algorithm>

namespace tav {

namespace {

// Changes ASCII letters only, so UTF-8 sequences stay whole and the length stays the same.
std::string Folded(std::string_view text) {
    std::string folded(text);
    std::transform(folded.begin(), folded.end(), folded.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return folded;
}

}  // namespace

bool IsTemporaryNameOf(std::string_view name, std::string_view fileName) {
    const std::string folded = Folded(name);
    const std::string prefix = Folded(fileName);
    constexpr std::string_view extension = ".tmp";
    // The length test keeps prefix and extension from overlapping: "a.tmp" against the file name
    // "a.tmp" has 5 characters, not the 9 needed. It also keeps the subtraction below from
    // wrapping.
    if (folded.size() < prefix.size() + extension.size() || !folded.starts_with(prefix) ||
        !folded.ends_with(extension)) {
        return false;
    }
    // Empty, or "." and a tag without a dot of its own.
    const std::string_view tag =
        std::string_view(folded).substr(prefix.size(), folded.size() - prefix.size() - extension.size());
    // For "bar.ini", "bar.ini.1a.tmp" leaves ".1a" and passes; "bar.ini.bak.1.tmp" leaves ".bak.1"
    // and fails, as it belongs to "bar.ini.bak". A lone "." fails too.
    return tag.empty() || (tag.size() > 1 && tag[0] == '.' && tag.find('.', 1) == std::string_view::npos);
}

}  // namespace tav
