// The icon font chosen in the font list or typed by name, and the close button of the pop-ups.
#include "bar/BarWindow.h"
#include "config/ConfigLook.h"
#include "config/SettingsWindow.h"
#include "settings/IconFonts.h"

namespace tav {

namespace {

template <class C>
void SetFace(C& control, const FontSpec& from) {
    control.SetFont(InFaceOf(control.Font(), from));
}

}  // namespace

void SettingsWindow::WireFontChoice() {
    fontList_.Click = [this] { FontChosen(); };
    typedFontBox_.KeyPress = [this](int code) {
        if (code != EnterChar) return false;
        FontTyped();
        // Enter in a one-line box would only beep.
        return true;
    };
    config::WirePressLook(closeButton_);
    closeButton_.Click = [this] { ClosePopup(); };
    closeButton_.MouseMove = [this](const MouseArgs&) { ClearTip(); };
    for (auto* boxes : {&glyphBoxes_, &nameBoxes_, &folderBoxes_}) {
        for (TextBox& box : *boxes) box.MouseMove = [this](const MouseArgs&) { ClearTip(); };
    }
}

void SettingsWindow::FontChosen() {
    const int index = fontList_.ListIndex();
    State().BarSettings.IconFontIndex = index;
    if (index >= 0 && index < CustomIconFont) {
        SetIconFont({fontList_.List(index), 0, false, true});
    } else if (index == CustomIconFont) {
        // The box lies over the list, but the system draws its list above anything the window paints.
        fontList_.SetVisible(false);
        typedFontFrame_.SetVisible(true);
        typedFontBox_.SetText(iconList_.Font().face);
        if (typedFontBox_.Shown() && Visible()) {
            typedFontBox_.SetFocus();
            typedFontBox_.SetSelection(0, static_cast<int>(typedFontBox_.Text().size()));
        }
        lastOption_ = FontOption;
        closeFrame_.SetLeft(4440);
        closeFrame_.SetTop(360);
        closeFrame_.SetVisible(true);
    }
    ShowIconFontOnBar();
    SaveRows();
}

// A name no installed font has would only be replaced by some other font of the system's choice.
void SettingsWindow::FontTyped() {
    const std::string face = typedFontBox_.Text();
    if (!Services().fonts.IsInstalled(face)) {
        WarnFontMissing();
        return;
    }
    // As the bar draws a font of this choice: by its name, as text.
    SetIconFont({face, 0, false, false});
    typedFontFrame_.SetVisible(false);
    closeFrame_.SetVisible(false);
    fontList_.SetVisible(false);
    ShowIconFontOnBar();
    SaveRows();
}

void SettingsWindow::SetIconFont(const FontSpec& font) {
    for (TextBox& glyph : glyphBoxes_) SetFace(glyph, font);
    SetFace(iconList_, font);
}

// Every glyph box shows the icon font.
void SettingsWindow::ShowIconFontOnBar() {
    if (BarWindow* bar = app_.Bar()) bar->ShowIconFont(glyphBoxes_[0].Font());
}

void SettingsWindow::WarnFontMissing() {
    boxes_.Message(&Native(), Text(TextId::FontNotAvailable), ProgramName, MessageIcon::Warning);
}

void SettingsWindow::ClosePopup() {
    if (lastOption_ == IconsOption) iconList_.SetVisible(false);
    if (lastOption_ == FontOption) {
        fontList_.SetVisible(false);
        typedFontFrame_.SetVisible(false);
    }
    closeFrame_.SetVisible(false);
}

}  // namespace tav
