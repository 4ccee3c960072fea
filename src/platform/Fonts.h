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
    // The size of the text drawn on one line in the font, in pixels.
    virtual SizePx MeasureText(const FontSpec& font, std::string_view utf8) = 0;
    // Makes a font file usable by this process only, without installing it.
    virtual bool AddPrivateFont(const std::string& path) = 0;
};

}  // namespace tav
