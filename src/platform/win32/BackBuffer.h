#pragma once
#include <windows.h>

#include "platform/win32/Gdi.h"

namespace tav {

// The bitmap a window paints into before one copy puts the picture on the screen. It stays from one
// paint to the next and grows to the largest area repainted: a new bitmap at each paint is freed again
// at once, but its memory stays with the heap, and the sizes of a sliding window's paints add up.
// It goes when its window hides or goes.
class BackBuffer {
public:
    // A memory device context holding a bitmap of at least width x height pixels compatible with
    // `like`; null when no such bitmap can be made. A paint keeps its drawing state in a
    // SavedDcState, so that the next paint finds the context as new.
    HDC Prepare(HDC like, int width, int height);
    // Gives the bitmap and its context back to the system, for a window that paints nothing for now.
    void Release() noexcept;

private:
    GdiObject<HBITMAP> bitmap_;
    // Declared after the bitmap so that it goes first, and the bitmap is no longer selected when deleted.
    MemoryDc dc_;
    SIZE size_{};
};

}  // namespace tav
