#include "platform/win32/Pictures.h"

namespace tav {

HBITMAP Pictures::CharmStrip() {
    if (!charmStripLoaded_) {
        charmStripLoaded_ = true;
        charmStrip_.reset(static_cast<HBITMAP>(
            ::LoadImageW(instance_, MAKEINTRESOURCEW(IDB_CHARMS), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    }
    return charmStrip_.get();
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
