// The icon font chosen in the font list, and the close button of the pop-ups.
#include "bar/FrmSide.h"
#include "config/FrmConfig.h"
#include "settings/IconFonts.h"

namespace tav {

namespace {

template <class C>
void SetFace(C& control, const FontSpec& from) {
    FontSpec font = control.Font();
    font.face = from.face;
    font.symbol = from.symbol;
    control.SetFont(font);
}

}  // namespace

void FrmConfig::WireFontChoice() {
    cboFont.Click = [this] { FontChosen(); };
    WirePressLook(lblOut);
    lblOut.Click = [this] { ClosePopup(); };
    lblOut.MouseMove = [this](const MouseArgs&) { ClearTip(); };
    for (tav::Label& button : lblResp) button.MouseMove = [this](const MouseArgs&) { ClearTip(); };
    for (auto* boxes : {&lblFolder, &txtNombre, &txtCarpeta}) {
        for (TextBox& box : *boxes) box.MouseMove = [this](const MouseArgs&) { ClearTip(); };
    }
}

void FrmConfig::FontChosen() {
    const int index = cboFont.ListIndex();
    BarSettings.IconFontIndex = index;
    if (index >= 0 && index < CustomIconFont) {
        const FontSpec chosen{cboFont.List(index), 0, false, true};
        for (TextBox& glyph : lblFolder) SetFace(glyph, chosen);
        SetFace(List1, chosen);
    } else if (index == CustomIconFont) {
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
    if (FrmSide* bar = app_.Side()) {
        for (int i = 0; i < TileCount; ++i) SetFace(bar->lblButton[i], lblFolder[i].Font());
    }
    eExe();
}

void FrmConfig::ClosePopup() {
    if (OpenPanel == IconsOption) List1.SetVisible(false);
    if (OpenPanel == FontOption) {
        cboFont.SetVisible(false);
        frmeFont.SetVisible(false);
    }
    frmeOut.SetVisible(false);
}

}  // namespace tav
