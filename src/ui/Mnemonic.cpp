/*
 * Copies a caption in one pass, leaving out its mnemonic markers.
 */
#include "ui/Mnemonic.h"

namespace tav {

std::string StripMnemonics(std::string_view caption) {
    std::string shown;
    shown.reserve(caption.size());
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] != '&') {
            shown += caption[i];
        } else if (i + 1 < caption.size() && caption[i + 1] == '&') {
            shown += '&';
            // Skips the pair's second ampersand, which would otherwise count as a new marker:
            // "&&&A" gives "&A".
            ++i;
        }
    }
    return shown;
}

}  // namespace tav
