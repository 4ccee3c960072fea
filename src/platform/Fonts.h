#pragma once
#include <string>
#include <string_view>

#include "platform/Canvas.h"

namespace tav {

class Fonts {
public:
    virtual ~Fonts() = default;
    // The face name of the font the system actually selects for the request.
    virtual std::string ResolvedFace(const FontSpec& font) = 0;
    // The size of the text drawn on one line in the font, in pixels of a window at `dpi`.
    virtual SizePx MeasureText(const FontSpec& font, std::string_view utf8, int dpi) = 0;
    // Makes a font file usable by this process only, without installing it.
    virtual bool AddPrivateFont(const std::string& path) = 0;
    // Whether an installed font family (a private one of this process included) has this face name,
    // as the system's font enumeration lists them; case does not matter.
    virtual bool IsInstalled(const std::string& face) = 0;
};

}  // namespace tav
