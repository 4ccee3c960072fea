#include "platform/win32/BackBuffer.h"

#include <algorithm>
#include <utility>

namespace tav {

HDC BackBuffer::Prepare(HDC like, int width, int height) {
    if (!dc_) dc_ = CreateMemoryDc(like);
    if (!dc_) return nullptr;
    if (width > size_.cx || height > size_.cy) {
        const SIZE grown{std::max<LONG>(width, size_.cx), std::max<LONG>(height, size_.cy)};
        GdiObject<HBITMAP> bitmap(::CreateCompatibleBitmap(like, grown.cx, grown.cy));
        if (!bitmap) return nullptr;
        // Selecting the new bitmap takes the old one out, which can then go.
        ::SelectObject(dc_.get(), bitmap.get());
        bitmap_ = std::move(bitmap);
        size_ = grown;
    }
    return dc_.get();
}

void BackBuffer::Release() noexcept {
    dc_.reset();
    bitmap_.reset();
    size_ = {};
}

}  // namespace tav
