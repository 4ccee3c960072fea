// The colour bar a glyph box opens over its row: the palette, the RGB editor, the preview marker and
// the buttons that give the chosen colour to one tile, all tiles, the window or the Windows logo.
#include <algorithm>
#include <iterator>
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

// The buttons of the strip, by their index in colourButtons_.
enum ColourButton : int { AllTilesButton = 0, ThisTileButton = 1, WindowButton = 2, EditorButton = 3, LogoButton = 4 };
constexpr DescriptionId ButtonIds[] = {DescriptionId::AllTiles, DescriptionId::ThisTile, DescriptionId::WindowColour,
                                       DescriptionId::EditColour, DescriptionId::LogoColour};
constexpr TextId ButtonMeanings[] = {TextId::AllColourMeaning, TextId::OnlyColourMeaning, TextId::WindowColourMeaning,
                                     TextId::EditColourMeaning, TextId::LogoColourMeaning};

constexpr Color PaletteGrey = 0x00808080;
constexpr int StripWidth = 3615;
constexpr int StripHeight = 375;
constexpr int NameLineHeight = 360;

constexpr Color Palette[] = {0x00FFFFFF, 0x0001182F, 0x0000004E, 0x0038004E, 0x004E002D, 0x0068001F, 0x004F1F01,
                             0x00614E01, 0x00014B01, 0x002B9C16, 0x001A6DE6, 0x001B1BB8, 0x006B1AB7, 0x00B81B69,
                             0x00B7571A, 0x00E39C56, 0x00AAAA00, 0x001EB982, 0x000A9ED4, 0x00B865D7};

// swatches_ holds one swatch for each.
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
    for (std::size_t n = 0; n < colourButtons_.size(); ++n) {
        const Label& button = colourButtons_[n];
        MakeBorder(buttonBorders_[n], button.Left(), button.Top(), button.Width(), button.Height());
    }
    palette_.Move(360, 0, StripWidth, StripHeight);
    palette_.SetBackColor(PaletteGrey);
    palette_.SetVisible(false);
    for (int k = 0; k < static_cast<int>(swatches_.size()); ++k) {
        Label& swatch = swatches_[k];
        swatch.Move(360 * (k / 2), 195 * (k % 2), 375, 195);
        swatch.SetBackColor(Palette[k]);
    }
    MakeBorder(paletteBorder_, 0, 0, StripWidth, StripHeight);
    rgbEditor_.Move(0, 0, StripWidth, StripHeight);
    rgbEditor_.SetBackColor(DesignBackColor);
    rgbEditor_.SetVisible(false);
    struct Field {
        const char* caption;
        int left, width;
    };
    const Field fields[] = {{"R:", 0, 615}, {"G:", 1200, 615}, {"B:", 2400, 585}};
    for (std::size_t j = 0; j < std::size(fields); ++j) {
        const Field& f = fields[j];
        Label& caption = fieldCaptions_[j];
        caption.Move(f.left, 0, 375, 375);
        caption.SetCaption(f.caption);
        caption.SetFont(SegoeUi(12));
        caption.SetAlignment(TextAlign::Center);
        caption.SetBackStyle(BackStyle::Transparent);
        caption.SetForeColor(White);
        MakeBorder(fieldBorders_[j], f.left, 0, 1215, 375);
        TextBox& box = rgbFields_[j];
        box.Move(f.left + 360, 10, f.width, 345);
        box.SetFont(SegoeUi(12));
        box.SetForeColor(White);
        box.SetBackColor(DesignBackColor);
    }
    marker_.Move(360, 1320, 255, 735);
    marker_.SetVisible(false);
    MakeBorder(markerBorder_, 0, 0, 255, 735);
}

std::string SettingsWindow::ColourMeaning(int n) const { return Text(ButtonMeanings[n]); }

void SettingsWindow::WireColourBar() {
    for (int i = 0; i < TileCount; ++i) {
        glyphBoxes_[i].Click = [this, i] { ToggleColourBar(i); };
        glyphBoxes_[i].KeyDown = [this](int keyCode, int shift) {
            if (!IsCtrlPlus(keyCode, shift)) return false;
            ToggleRgbEditor();
            return true;
        };
    }
    for (int k = 0; k < static_cast<int>(swatches_.size()); ++k) swatches_[k].Click = [this, k] { PickSwatch(k); };
    for (int j = 0; j < static_cast<int>(rgbFields_.size()); ++j) {
        TextBox& field = rgbFields_[j];
        field.Change = [this] { ShowPendingColour(); };
        field.KeyPress = [this, j](int code) {
            if (code != EnterChar) return false;
            NextField(j);
            return true;
        };
        field.KeyDown = [this](int keyCode, int shift) {
            if (!IsCtrlPlus(keyCode, shift)) return false;
            ToggleRgbEditor();
            return true;
        };
    }
    for (int n = 0; n < static_cast<int>(colourButtons_.size()); ++n) {
        WirePressLook(colourButtons_[n]);
        colourButtons_[n].MouseMove = [this, n](const MouseArgs&) { ShowTip(ButtonIds[n], ColourMeaning(n)); };
        colourButtons_[n].Click = [this, n] {
            if (n == EditorButton) {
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
    if (row == colourRow_ && palette_.Visible()) {
        CloseColourBar();
        return;
    }
    marker_.SetTop(rowsFrame_.Top() + RowPitch * row);
    palette_.SetTop(RowPitch * row);
    buttonStrip_.SetTop(RowPitch * row + NameLineHeight);
    colourRow_ = row;
    rgbEditor_.SetVisible(false);
    buttonStrip_.SetVisible(true);
    palette_.SetVisible(true);
    marker_.SetVisible(true);
    colourButtons_[EditorButton].SetCaption("+");
    FillFieldsFromRow();
}

void SettingsWindow::CloseColourBar() {
    rgbEditor_.SetVisible(false);
    buttonStrip_.SetVisible(false);
    palette_.SetVisible(false);
    marker_.SetVisible(false);
    colourButtons_[EditorButton].SetCaption("+");
}

// Without an open bar the editor would open inside a hidden strip, so the key does nothing then.
void SettingsWindow::ToggleRgbEditor() {
    if (!palette_.Visible()) return;
    if (colourButtons_[EditorButton].Caption() == "+") {
        colourButtons_[EditorButton].SetCaption("-");
        rgbEditor_.SetVisible(true);
        rgbFields_[0].SetFocus();
        rgbFields_[0].SetSelection(static_cast<int>(rgbFields_[0].Text().size()), 0);
    } else {
        colourButtons_[EditorButton].SetCaption("+");
        rgbEditor_.SetVisible(false);
    }
}

// Blue first and red last: the marker passes through the mixed colours and ends at the colour.
void SettingsWindow::FillFields(Color colour) {
    const ColorParts parts = SplitColor(colour);
    rgbFields_[2].SetText(std::to_string(parts.blue));
    rgbFields_[1].SetText(std::to_string(parts.green));
    rgbFields_[0].SetText(std::to_string(parts.red));
}

void SettingsWindow::FillFieldsFromRow() { FillFields(glyphBoxes_[colourRow_].ForeColor()); }

void SettingsWindow::PickSwatch(int k) {
    FillFields(Palette[k]);
    marker_.SetBackColor(Palette[k]);
}

void SettingsWindow::ShowPendingColour() {
    marker_.SetBackColor(
        Rgb(PreviewPart(rgbFields_[0].Text()), PreviewPart(rgbFields_[1].Text()), PreviewPart(rgbFields_[2].Text())));
}

void SettingsWindow::NextField(int field) {
    TextBox& next = rgbFields_[(field + 1) % 3];
    next.SetFocus();
    next.SetSelection(0, static_cast<int>(next.Text().size()));
}

// A field that holds no whole number refuses the click: the editor shows that field with its text
// selected and nothing is applied or saved.
void SettingsWindow::ApplyColour(int target) {
    const std::string separator = Services().locale.DecimalSeparator();
    int parts[3] = {};
    for (int j = 0; j < 3; ++j) {
        const std::optional<int> part = AppliedPart(rgbFields_[j].Text(), separator);
        if (!part) {
            if (colourButtons_[EditorButton].Caption() == "+") ToggleRgbEditor();
            rgbFields_[j].SetFocus();
            rgbFields_[j].SetSelection(0, static_cast<int>(rgbFields_[j].Text().size()));
            return;
        }
        parts[j] = *part;
    }
    const Color colour = Rgb(parts[0], parts[1], parts[2]);
    BarWindow* bar = app_.Bar();
    switch (target) {
        case AllTilesButton:
        case ThisTileButton:
            for (int i = 0; i < TileCount; ++i) {
                if (target == ThisTileButton && i != colourRow_) continue;
                glyphBoxes_[i].SetForeColor(colour);
                if (bar) bar->ShowTileColour(i, colour);
            }
            break;
        case WindowButton:
            windowColour_ = colour;
            PaintWindowColour();
            break;
        case LogoButton:
            // Kept in the settings, which every save writes; the bar shows it at once.
            State().BarSettings.LogoColor = static_cast<std::int32_t>(colour);
            if (bar) bar->ShowLogoColour(colour);
            break;
        default: return;
    }
    CloseColourBar();
    SaveRows();
}

}  // namespace tav
