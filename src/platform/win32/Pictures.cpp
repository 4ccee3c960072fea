#include "platform/win32/Pictures.h"

namespace tav {

// The strips follow one another in the resources, one for each picture scale.
static_assert(static_cast<std::size_t>(IDB_CHARMS_200 - IDB_CHARMS) == PictureScales.size() - 1);

HBITMAP Pictures::CharmStrip(std::size_t scale) {
    if (scale >= PictureScales.size()) return nullptr;
    if (!charmStripsLoaded_[scale]) {
        charmStripsLoaded_[scale] = true;
        const int id = IDB_CHARMS + static_cast<int>(scale);
        // A bitmap compatible with the screen: a DIB section cannot hold the strips' compressed form.
        charmStrips_[scale].reset(
            static_cast<HBITMAP>(::LoadImageW(instance_, MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, 0)));
    }
    return charmStrips_[scale].get();
}

HICON Pictures::AppIcon(int width, int height) {
    for (const auto& [size, icon] : icons_) {
        if (size.cx == width && size.cy == height) return icon.get();
    }
    IconHandle icon(
        static_cast<HICON>(::LoadImageW(instance_, MAKEINTRESOURCEW(IDI_TAVOLIN), IMAGE_ICON, width, height, 0)));
    if (!icon) return nullptr;
    icons_.emplace_back(SIZE{width, height}, std::move(icon));
    return icons_.back().second.get();
}

}  // namespace tav
