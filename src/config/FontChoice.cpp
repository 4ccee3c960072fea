// The icon font chosen in the font list or typed by name, the pop-ups' close button and the icon list's
// copy of a glyph.
#include "bar/BarWindow.h"
#include "config/OptionGrid.h"
#include "settings/IconFonts.h"

namespace tav::config {

// Selecting an entry raises nothing, so the choice runs here; it saves the file once.
void OptionGrid::ChooseSavedFont() {
    const int saved = host_.State().BarSettings.IconFontIndex;
    fontList_.SetListIndex(saved >= 0 && saved <= CustomIconFont ? saved : 0);
    FontChosen();
}

void OptionGrid::FontChosen() {
    const int index = fontList_.ListIndex();
    host_.State().BarSettings.IconFontIndex = index;
    if (index >= 0 && index < CustomIconFont) {
        SetIconFont({fontList_.List(index), 0, false, true});
    } else if (index == CustomIconFont) {
        // The box lies over the list, but the system draws its list above anything the window paints.
        fontList_.SetVisible(false);
        typedFontFrame_.SetVisible(true);
        typedFontBox_.SetText(iconList_.Font().face);
        if (typedFontBox_.Shown() && host_.Shown()) {
            typedFontBox_.SetFocus();
            typedFontBox_.SetSelection(0, static_cast<int>(typedFontBox_.Text().size()));
        }
        lastOption_ = FontOption;
        closeFrame_.SetLeft(4440);
        closeFrame_.SetTop(360);
        closeFrame_.SetVisible(true);
    }
    ShowIconFontOnBar();
    host_.SaveRows();
}

// A name no installed font has would only be replaced by some other font of the system's choice.
void OptionGrid::FontTyped() {
    const std::string face = typedFontBox_.Text();
    if (!host_.Services().fonts.IsInstalled(face)) {
        WarnFontMissing();
        return;
    }
    // As the bar draws a font of this choice: by its name, as text.
    SetIconFont({face, 0, false, false});
    typedFontFrame_.SetVisible(false);
    closeFrame_.SetVisible(false);
    fontList_.SetVisible(false);
    ShowIconFontOnBar();
    host_.SaveRows();
}

void OptionGrid::SetIconFont(const FontSpec& font) {
    host_.SetGlyphFace(font);
    SetIconListFace(font);
}

// The icon list is always in the face of the glyph boxes.
void OptionGrid::ShowIconFontOnBar() {
    if (BarWindow* bar = host_.Bar()) bar->ShowIconFont(iconList_.Font());
}

void OptionGrid::WarnFontMissing() { host_.Warn(host_.Text(TextId::FontNotAvailable)); }

void OptionGrid::ClosePopup() {
    if (lastOption_ == IconsOption) iconList_.SetVisible(false);
    if (lastOption_ == FontOption) {
        fontList_.SetVisible(false);
        typedFontFrame_.SetVisible(false);
    }
    closeFrame_.SetVisible(false);
}

// A clipboard another program holds open takes nothing; the user can double-click again.
void OptionGrid::CopyGlyph() {
    const int index = iconList_.ListIndex();
    if (index < 0) return;
    (void)host_.Services().clipboard.SetText(iconList_.List(index));
}

}  // namespace tav::config
