#pragma once
#include <set>
#include <string>
#include <vector>

#include "platform/Fonts.h"

namespace tav::fake {

class FakeFiles;

// The installed fonts. Faces match without regard to case, as GDI matches them; a face that is not
// installed is replaced by "Arial". Text is measured by a fixed rule of the point size:
// width = round(0.55 * px * code points), height = round(1.2 * px), px = points * dpi / 72; with
// `proportional`, each character takes its own advance as Arial has it, in whole pixels, as GDI
// measures a proportional face (a bold face a tenth wider), so a long word of wide letters measures long.
class FakeFonts final : public Fonts {
public:
    explicit FakeFonts(FakeFiles& files);

    std::string ResolvedFace(const FontSpec& font) override;
    SizePx MeasureText(const FontSpec& font, std::string_view utf8, int dpi) override;
    // Succeeds for an existing file whose name ends with "Pictaro IT.ttf", which adds that face.
    bool AddPrivateFont(const std::string& path) override;
    bool IsInstalled(const std::string& face) override;

    void Install(const std::string& face);
    void Uninstall(const std::string& face);
    const std::vector<std::string>& PrivateFontPaths() const { return privateFontPaths_; }

    bool proportional = false;

private:
    std::set<std::string>::const_iterator Find(std::string_view face) const;

    FakeFiles& files_;
    std::set<std::string> installed_{"Webdings", "Wingdings", "Arial", "Segoe UI", "MS Sans Serif"};
    std::vector<std::string> privateFontPaths_;
};

}  // namespace tav::fake
