#pragma once
#include "ui/Form.h"

namespace tav {

// Makes the window layered and sets its alpha; values outside 0-255 change nothing.
inline void SetWindowOpacity(Form& window, int alpha) {
    if (alpha < 0 || alpha > 255) return;
    window.Native().SetLayeredAlpha(alpha);
}

}  // namespace tav
