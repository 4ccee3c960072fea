// The colour bar: the palette, the RGB editor, the marker of the colour being chosen and the buttons
// that give the chosen colour to its target.
#include "config/ColourBar.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>

#include "bar/BarWindow.h"
#include "config/ConfigLook.h"
#include "platform/Input.h"
#include "settings/Numbers.h"

namespace tav::config {

namespace {

// The buttons of the strip, by their index.
enum ColourButton : int { AllTilesButton = 0, ThisTileButton = 1, WindowButton = 2, EditorButton = 3, LogoButton = 4 };
// From left to right.
constexpr ColourButton ButtonsInRow[] = {EditorButton, ThisTileButton, AllTilesButton, LogoButton, WindowButton};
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
constexpr int SwatchCount = static_cast<int>(std::size(Palette));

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

void SelectAll(TextBox& box) { box.SetSelection(0, static_cast<int>(box.Text().size())); }

}  // namespace

ColourBar::ColourBar(Frame& rows, Container& window, SettingsHost& host)
    : rows_(rows),
      host_(host),
      buttonStrip_(static_cast<Container&>(rows)),
      buttonBorders_(buttonStrip_, std::size(ButtonIds)),
      buttons_(buttonStrip_, std::size(ButtonIds)),
      palette_(static_cast<Container&>(rows)),
      swatches_(palette_, SwatchCount),
      paletteBorder_(palette_),
      rgbEditor_(static_cast<Container&>(palette_)),
      fieldBorders_(rgbEditor_, 3),
      fieldCaptions_(rgbEditor_, 3),
      rgbFields_(rgbEditor_, 3, TextAlign::Right),
      marker_(window),
      markerBorder_(marker_) {
    Build();
    Wire();
}

void ColourBar::Build() {
    buttonStrip_.Move(0, 360, 3975, 375);
    buttonStrip_.SetBackColor(DesignBackColor);
    buttonStrip_.SetVisible(false);
    struct Button {
        int left, width;
        std::string caption;
    };
    const Button buttons[] = {{1260, 915, host_.Text(TextId::AllColourButton)},
                              {360, 915, host_.Text(TextId::OnlyColourButton)},
                              {3060, 915, host_.Text(TextId::WindowColourButton)},
                              {0, 375, "+"},
                              {2160, 915, host_.Text(TextId::LogoColourButton)}};
    for (std::size_t n = 0; n < buttons_.size(); ++n) {
        MakeButton(buttons_[n], buttons[n].left, 0, buttons[n].width, buttons[n].caption, 12);
        MakeBorder(buttonBorders_[n], buttons[n].left, 0, buttons[n].width, 375);
    }
    // The colours these buttons show while they are held.
    buttons_[AllTilesButton].SetBackColor(Rgb(47, 24, 1));
    buttons_[ThisTileButton].SetBackColor(Rgb(78, 0, 0));
    palette_.Move(360, 0, StripWidth, StripHeight);
    palette_.SetBackColor(PaletteGrey);
    palette_.SetVisible(false);
    for (int k = 0; k < SwatchCount; ++k) {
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

void ColourBar::Wire() {
    for (int k = 0; k < SwatchCount; ++k) swatches_[k].Click = [this, k] { PickSwatch(k); };
    for (int j = 0; j < static_cast<int>(rgbFields_.size()); ++j) {
        TextBox& field = rgbFields_[j];
        field.Change = [this] { ShowPendingColour(); };
        field.KeyPress = [this, j](int code) {
            if (code != EnterChar) return false;
            NextField(j);
            return true;
        };
        field.KeyDown = [this](int keyCode, int shift) { return Key(keyCode, shift); };
    }
    for (int n = 0; n < static_cast<int>(buttons_.size()); ++n) {
        Label& button = buttons_[n];
        WirePressLook(button, host_);
        button.MouseMove = [this, n](const MouseArgs&) { host_.ShowTip(ButtonIds[n], Meaning(n)); };
        button.Click = [this, n] {
            if (n == EditorButton) {
                ToggleRgbEditor();
            } else {
                Apply(n);
            }
        };
    }
}

std::string ColourBar::Meaning(int button) const { return host_.Text(ButtonMeanings[button]); }

void ColourBar::Toggle(int row) {
    if (row < 0 || row >= TileCount) return;
    // Clicking the open row again drops whatever was chosen there.
    if (row == row_ && open_) {
        Close();
        return;
    }
    marker_.SetTop(rows_.Top() + RowPitch * row);
    palette_.SetTop(RowPitch * row);
    buttonStrip_.SetTop(RowPitch * row + NameLineHeight);
    row_ = row;
    rgbEditor_.SetVisible(false);
    buttonStrip_.SetVisible(true);
    palette_.SetVisible(true);
    marker_.SetVisible(true);
    buttons_[EditorButton].SetCaption("+");
    open_ = true;
    editorOpen_ = false;
    FillFieldsFromRow();
}

void ColourBar::Close() {
    rgbEditor_.SetVisible(false);
    buttonStrip_.SetVisible(false);
    palette_.SetVisible(false);
    marker_.SetVisible(false);
    buttons_[EditorButton].SetCaption("+");
    open_ = false;
    editorOpen_ = false;
}

// Without an open bar the editor would open inside a hidden strip, so the key does nothing then.
void ColourBar::ToggleRgbEditor() {
    if (!open_) return;
    editorOpen_ = !editorOpen_;
    buttons_[EditorButton].SetCaption(editorOpen_ ? "-" : "+");
    rgbEditor_.SetVisible(editorOpen_);
    if (!editorOpen_) return;
    TextBox& first = rgbFields_[0];
    first.SetFocus();
    first.SetSelection(static_cast<int>(first.Text().size()), 0);
}

bool ColourBar::Key(int keyCode, int shift) {
    if (!IsCtrlPlus(keyCode, shift)) return false;
    ToggleRgbEditor();
    return true;
}

// Blue first and red last: the marker passes through the mixed colours and ends at the colour.
void ColourBar::FillFields(Color colour) {
    const ColorParts parts = SplitColor(colour);
    rgbFields_[2].SetText(std::to_string(parts.blue));
    rgbFields_[1].SetText(std::to_string(parts.green));
    rgbFields_[0].SetText(std::to_string(parts.red));
}

void ColourBar::FillFieldsFromRow() { FillFields(host_.GlyphColour(row_)); }

void ColourBar::PickSwatch(int k) {
    FillFields(Palette[k]);
    marker_.SetBackColor(Palette[k]);
}

void ColourBar::ShowPendingColour() {
    marker_.SetBackColor(Rgb(PreviewPart(rgbFields_[0].Text()), PreviewPart(rgbFields_[1].Text()),
                             PreviewPart(rgbFields_[2].Text())));
}

void ColourBar::NextField(int field) {
    TextBox& next = rgbFields_[(field + 1) % 3];
    next.SetFocus();
    SelectAll(next);
}

// A field that holds no whole number refuses the click: the editor shows that field with its text
// selected and nothing is applied or saved.
void ColourBar::Apply(int button) {
    const std::string separator = host_.Services().locale.DecimalSeparator();
    int parts[3] = {};
    for (int j = 0; j < 3; ++j) {
        const std::optional<int> part = AppliedPart(rgbFields_[j].Text(), separator);
        if (!part) {
            if (!editorOpen_) ToggleRgbEditor();
            rgbFields_[j].SetFocus();
            SelectAll(rgbFields_[j]);
            return;
        }
        parts[j] = *part;
    }
    const Color colour = Rgb(parts[0], parts[1], parts[2]);
    BarWindow* bar = host_.Bar();
    switch (button) {
        case AllTilesButton:
        case ThisTileButton:
            for (int i = 0; i < TileCount; ++i) {
                if (button == ThisTileButton && i != row_) continue;
                host_.SetGlyphColour(i, colour);
                if (bar) bar->ShowTileColour(i, colour);
            }
            break;
        case WindowButton: host_.SetWindowColour(colour); break;
        case LogoButton:
            // Kept in the settings, which every save writes; the bar shows it at once.
            host_.State().BarSettings.LogoColor = static_cast<std::int32_t>(colour);
            if (bar) bar->ShowLogoColour(colour);
            break;
        default: return;
    }
    Close();
    host_.SaveRows();
}

void ColourBar::PaintWindowColour(const WindowColours& colours) {
    rgbEditor_.SetBackColor(colours.back);
    buttonStrip_.SetBackColor(colours.back);
    for (TextBox& field : rgbFields_) {
        field.SetBackColor(colours.back);
        field.SetForeColor(colours.ink);
    }
    for (Label& button : buttons_) button.SetForeColor(colours.ink);
    for (Label& caption : fieldCaptions_) caption.SetForeColor(colours.ink);
    for (auto* borders : {&buttonBorders_, &fieldBorders_}) {
        for (Shape& border : *borders) border.SetBorderColor(colours.ink);
    }
    paletteBorder_.SetBorderColor(colours.ink);
    markerBorder_.SetBorderColor(colours.ink);
}

void ColourBar::AddStops(std::vector<TabStop>& stops) {
    for (Label& swatch : swatches_) stops.push_back({nullptr, &swatch});
    for (TextBox& field : rgbFields_) stops.push_back({&field, nullptr});
    for (const ColourButton n : ButtonsInRow) stops.push_back({nullptr, &buttons_[n]});
}

bool ColourBar::Holds(const TabStop& stop) const {
    if (!open_) return false;
    for (const TextBox& field : rgbFields_) {
        if (stop.box == &field) return true;
    }
    for (const auto* labels : {&swatches_, &buttons_}) {
        for (const Label& label : *labels) {
            if (stop.drawn == &label) return true;
        }
    }
    return false;
}

std::optional<std::string> ColourBar::NameOf(const Label& element) const {
    for (int n = 0; n < static_cast<int>(buttons_.size()); ++n) {
        if (&element == &buttons_[n]) return element.Caption() + ": " + Meaning(n);
    }
    for (const Label& swatch : swatches_) {
        if (&element != &swatch) continue;
        const ColorParts c = SplitColor(swatch.BackColor());
        return host_.State().InterfaceTexts().Format(
            TextId::SwatchName, {std::to_string(c.red), std::to_string(c.green), std::to_string(c.blue)});
    }
    return std::nullopt;
}

}  // namespace tav::config
