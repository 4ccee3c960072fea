#pragma once
#include <windows.h>

#include <utility>
#include <vector>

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
    // Null when the executable has no such resource.
    HBITMAP CharmStrip();
    // The program icon drawn at `width` x `height`, from the nearest size the icon holds.
    HICON AppIcon(int width, int height);

private:
    HINSTANCE instance_;
    GdiObject<HBITMAP> charmStrip_;
    bool charmStripLoaded_ = false;
    std::vector<std::pair<SIZE, IconHandle>> icons_;
};

}  // namespace tav
