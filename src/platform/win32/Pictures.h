#pragma once
#include <windows.h>

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "platform/PictureScales.h"

#include "platform/win32/Gdi.h"
#include "platform/win32/Handles.h"
#include "resource_ids.h"

namespace tav {

// The pictures of the executable's resources, loaded on first use.
class Pictures {
public:
    explicit Pictures(HINSTANCE instance) noexcept : instance_(instance) {}
    Pictures(const Pictures&) = delete;
    Pictures& operator=(const Pictures&) = delete;

    HINSTANCE Instance() const noexcept { return instance_; }
    // The charm strip drawn at PictureScales[scale]; null when the executable has no such resource.
    HBITMAP CharmStrip(std::size_t scale);
    // The program icon drawn at `width` x `height`, from the nearest size the icon holds.
    HICON AppIcon(int width, int height);

private:
    HINSTANCE instance_;
    std::array<GdiObject<HBITMAP>, PictureScales.size()> charmStrips_;
    std::array<bool, PictureScales.size()> charmStripsLoaded_{};
    std::vector<std::pair<SIZE, IconHandle>> icons_;
};

}  // namespace tav
