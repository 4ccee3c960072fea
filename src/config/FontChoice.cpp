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
    cboFont.Click = [this] { FontChosen(); };
    txtFont.KeyPress = [this](int code) {
        if (code != EnterChar) return false;
        FontTyped();
        // Enter in a one-line box would only beep.
        return true;
    };
    WirePressLook(lblOut);
    lblOut.Click = [this] { ClosePopup(); };
    lblOut.MouseMove = [this](const MouseArgs&) { ClearTip(); };
    for (auto* boxes : {&lblFolder, &txtNombre, &txtCarpeta}) {
        for (TextBox& box : *boxes) box.MouseMove = [this](const MouseArgs&) { ClearTip(); };
    }
}

void SettingsWindow::FontChosen() {
    const int index = cboFont.ListIndex();
    State().BarSettings.IconFontIndex = index;
    if (index >= 0 && index < CustomIconFont) {
        SetIconFont({cboFont.List(index), 0, false, true});
    } else if (index == CustomIconFont) {
        // The box lies over the list, but the system draws its list above anything the window paints.
        cboFont.SetVisible(false);
        frmeFont.SetVisible(true);
        txtFont.SetText(List1.Font().face);
        if (txtFont.Shown() && Visible()) {
            txtFont.SetFocus();
            txtFont.SetSelection(0, static_cast<int>(txtFont.Text().size()));
        }
        OpenPanel = FontOption;
        frmeOut.SetLeft(4440);
        frmeOut.SetTop(360);
        frmeOut.SetVisible(true);
    }
    ShowIconFontOnBar();
    eExe();
}

// A name no installed font has would only be replaced by some other font of the system's choice.
void SettingsWindow::FontTyped() {
    const std::string face = txtFont.Text();
    if (!Services().fonts.IsInstalled(face)) {
        eMessage();
        return;
    }
    // As the bar draws a font of this choice: by its name, as text.
    SetIconFont({face, 0, false, false});
    frmeFont.SetVisible(false);
    frmeOut.SetVisible(false);
    cboFont.SetVisible(false);
    ShowIconFontOnBar();
    eExe();
}

void SettingsWindow::SetIconFont(const FontSpec& font) {
    for (TextBox& glyph : lblFolder) SetFace(glyph, font);
    SetFace(List1, font);
}

// Every glyph box shows the icon font.
void SettingsWindow::ShowIconFontOnBar() {
    if (BarWindow* bar = app_.Bar()) bar->ShowIconFont(lblFolder[0].Font());
}

void SettingsWindow::eMessage() {
    boxes_.Message(&Native(), Text(TextId::FontNotAvailable), ProgramName, MessageIcon::Warning);
}

void SettingsWindow::ClosePopup() {
    if (OpenPanel == IconsOption) List1.SetVisible(false);
    if (OpenPanel == FontOption) {
        cboFont.SetVisible(false);
        frmeFont.SetVisible(false);
    }
    frmeOut.SetVisible(false);
}

}  // namespace tav
