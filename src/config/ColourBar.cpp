// The colour bar a glyph box opens over its row: the palette, the RGB editor, the preview marker and
// the buttons that give the chosen colour to one tile, all tiles, the window or the Windows logo.
#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include "bar/BarWindow.h"
#include "config/ConfigLook.h"
#include "config/SettingsWindow.h"
#include "settings/Numbers.h"

namespace tav {

namespace {

using namespace config;

// The buttons of the strip, by their index in lblColor.
enum ColourButton : int { ColourAll = 0, ColourOnly = 1, ColourFond = 2, ColourEdit = 3, ColourStart = 4 };

constexpr Color PaletteGrey = 0x00808080;
constexpr int StripWidth = 3615;
constexpr int StripHeight = 375;
constexpr int NameLineHeight = 360;

constexpr Color Palette[] = {0x00FFFFFF, 0x0001182F, 0x0000004E, 0x0038004E, 0x004E002D, 0x0068001F, 0x004F1F01,
                             0x00614E01, 0x00014B01, 0x002B9C16, 0x001A6DE6, 0x001B1BB8, 0x006B1AB7, 0x00B81B69,
                             0x00B7571A, 0x00E39C56, 0x00AAAA00, 0x001EB982, 0x000A9ED4, 0x00B865D7};

// lblCC holds one swatch for each.
static_assert(std::size(Palette) == 20);

int ToByte(std::int64_t value) { return static_cast<int>(std::clamp<std::int64_t>(value, 0, 255)); }

// The preview reads each field's leading number, so it follows every keystroke.
int PreviewPart(const std::string& text) { return ToByte(ToInt32(LeadingNumber(text))); }

// Applying needs a whole number; one outside 0..255 is held to the nearest end, as the preview shows it.
std::optional<int> AppliedPart(const std::string& text, const std::string& decimalSeparator) {
    const auto value = StrictInteger(text, decimalSeparator, std::numeric_limits<std::int32_t>::min(),
                                     std::numeric_limits<std::int32_t>::max());
    if (!value) return std::nullopt;
    return ToByte(*value);
}

bool IsCtrlPlus(int keyCode, int shift) { return keyCode == VkOemPlus && shift == CtrlKey; }

}  // namespace

void SettingsWindow::BuildColourBar() {
    for (std::size_t n = 0; n < lblColor.size(); ++n) {
        const tav::Label& button = lblColor[n];
        MakeBorder(shpColor[n], button.Left(), button.Top(), button.Width(), button.Height());
    }
    frmeColor3.Move(360, 0, StripWidth, StripHeight);
    frmeColor3.SetBackColor(PaletteGrey);
    frmeColor3.SetVisible(false);
    for (int k = 0; k < static_cast<int>(lblCC.size()); ++k) {
        tav::Label& swatch = lblCC[k];
        swatch.Move(360 * (k / 2), 195 * (k % 2), 375, 195);
        swatch.SetBackColor(Palette[k]);
    }
    MakeBorder(shpColor3, 0, 0, StripWidth, StripHeight);
    frmeColor1.Move(0, 0, StripWidth, StripHeight);
    frmeColor1.SetBackColor(DesignBackColor);
    frmeColor1.SetVisible(false);
    struct Field {
        tav::Label* label;
        const char* caption;
        int left, width;
    };
    const Field fields[] = {{&lblType1, "R:", 0, 615}, {&lblType2, "G:", 1200, 615}, {&lblType3, "B:", 2400, 585}};
    for (std::size_t j = 0; j < std::size(fields); ++j) {
        const Field& f = fields[j];
        f.label->Move(f.left, 0, 375, 375);
        f.label->SetCaption(f.caption);
        f.label->SetFont(SegoeUi(12));
        f.label->SetAlignment(TextAlign::Center);
        f.label->SetBackStyle(BackStyle::Transparent);
        f.label->SetForeColor(White);
        MakeBorder(shpRGB[j], f.left, 0, 1215, 375);
        TextBox& box = txtRGB[j];
        box.Move(f.left + 360, 10, f.width, 345);
        box.SetFont(SegoeUi(12));
        box.SetForeColor(White);
        box.SetBackColor(DesignBackColor);
    }
    frmeSelect.Move(360, 1320, 255, 735);
    frmeSelect.SetVisible(false);
    MakeBorder(shpSelect, 0, 0, 255, 735);
}

void SettingsWindow::WireColourBar() {
    for (int i = 0; i < TileCount; ++i) {
        lblFolder[i].Click = [this, i] { ToggleColourBar(i); };
        lblFolder[i].KeyDown = [this](int keyCode, int shift) {
            if (!IsCtrlPlus(keyCode, shift)) return false;
            ToggleRgbEditor();
            return true;
        };
    }
    for (int k = 0; k < static_cast<int>(lblCC.size()); ++k) lblCC[k].Click = [this, k] { PickPaletteColour(k); };
    for (int j = 0; j < static_cast<int>(txtRGB.size()); ++j) {
        TextBox& field = txtRGB[j];
        field.Change = [this] { ShowPendingColour(); };
        field.KeyPress = [this, j](int code) {
            if (code != EnterChar) return false;
            NextColourField(j);
            return true;
        };
        field.KeyDown = [this](int keyCode, int shift) {
            if (!IsCtrlPlus(keyCode, shift)) return false;
            ToggleRgbEditor();
            return true;
        };
    }
    for (int n = 0; n < static_cast<int>(lblColor.size()); ++n) {
        lblColor[n].Click = [this, n] {
            if (n == ColourEdit) {
                ToggleRgbEditor();
            } else {
                ApplyColour(n);
            }
        };
    }
}

void SettingsWindow::ToggleColourBar(int row) {
    if (row < 0 || row >= TileCount) return;
    // Clicking the open row again drops whatever was chosen there.
    if (row == SelectedTile && frmeColor3.Visible()) {
        CloseColourBar();
        return;
    }
    frmeSelect.SetTop(frmeBig1.Top() + RowPitch * row);
    frmeColor3.SetTop(RowPitch * row);
    frmeColor2.SetTop(RowPitch * row + NameLineHeight);
    SelectedTile = row;
    frmeColor1.SetVisible(false);
    frmeColor2.SetVisible(true);
    frmeColor3.SetVisible(true);
    frmeSelect.SetVisible(true);
    lblColor[ColourEdit].SetCaption("+");
    eColor();
}

void SettingsWindow::CloseColourBar() {
    frmeColor1.SetVisible(false);
    frmeColor2.SetVisible(false);
    frmeColor3.SetVisible(false);
    frmeSelect.SetVisible(false);
    lblColor[ColourEdit].SetCaption("+");
}

// Without an open bar the editor would open inside a hidden strip, so the key does nothing then.
void SettingsWindow::ToggleRgbEditor() {
    if (!frmeColor3.Visible()) return;
    if (lblColor[ColourEdit].Caption() == "+") {
        lblColor[ColourEdit].SetCaption("-");
        frmeColor1.SetVisible(true);
        txtRGB[0].SetFocus();
        txtRGB[0].SetSelection(static_cast<int>(txtRGB[0].Text().size()), 0);
    } else {
        lblColor[ColourEdit].SetCaption("+");
        frmeColor1.SetVisible(false);
    }
}

// Blue first and red last: the marker passes through the mixed colours and ends at the colour.
void SettingsWindow::FillColourFields(Color colour) {
    const ColorParts parts = SplitColor(colour);
    txtRGB[2].SetText(std::to_string(parts.blue));
    txtRGB[1].SetText(std::to_string(parts.green));
    txtRGB[0].SetText(std::to_string(parts.red));
}

void SettingsWindow::eColor() { FillColourFields(lblFolder[SelectedTile].ForeColor()); }

void SettingsWindow::PickPaletteColour(int k) {
    FillColourFields(Palette[k]);
    frmeSelect.SetBackColor(Palette[k]);
}

void SettingsWindow::ShowPendingColour() {
    frmeSelect.SetBackColor(
        Rgb(PreviewPart(txtRGB[0].Text()), PreviewPart(txtRGB[1].Text()), PreviewPart(txtRGB[2].Text())));
}

void SettingsWindow::NextColourField(int field) {
    TextBox& next = txtRGB[(field + 1) % 3];
    next.SetFocus();
    next.SetSelection(0, static_cast<int>(next.Text().size()));
}

// A field that holds no whole number refuses the click: the editor shows that field with its text
// selected and nothing is applied or saved.
void SettingsWindow::ApplyColour(int target) {
    const std::string separator = Services().locale.DecimalSeparator();
    int parts[3] = {};
    for (int j = 0; j < 3; ++j) {
        const std::optional<int> part = AppliedPart(txtRGB[j].Text(), separator);
        if (!part) {
            if (lblColor[ColourEdit].Caption() == "+") ToggleRgbEditor();
            txtRGB[j].SetFocus();
            txtRGB[j].SetSelection(0, static_cast<int>(txtRGB[j].Text().size()));
            return;
        }
        parts[j] = *part;
    }
    const Color colour = Rgb(parts[0], parts[1], parts[2]);
    BarWindow* bar = app_.Bar();
    switch (target) {
        case ColourAll:
        case ColourOnly:
            for (int i = 0; i < TileCount; ++i) {
                if (target == ColourOnly && i != SelectedTile) continue;
                lblFolder[i].SetForeColor(colour);
                if (bar) bar->ShowTileColour(i, colour);
            }
            break;
        case ColourFond:
            ThemeColor = colour;
            eCChange();
            break;
        case ColourStart:
            // Kept in the settings, which every save writes; the bar shows it at once.
            State().BarSettings.LogoColor = static_cast<std::int32_t>(colour);
            if (bar) bar->ShowLogoColour(colour);
            break;
        default: return;
    }
    CloseColourBar();
    eExe();
}

}  // namespace tav
