// The settings window from the keyboard: the Tab order over the system's boxes and the window's own
// drawn options and buttons, the focus mark, Enter and Space on a drawn element, and Escape.
#include <algorithm>
#include <string>
#include <vector>

#include "config/ConfigLook.h"
#include "config/SettingsWindow.h"
#include "platform/Input.h"
#include "ui/Frame.h"

namespace tav {

namespace {

using namespace config;

// The colour strip's buttons from left to right, by their index in lblColor.
constexpr int ColourButtonsInRow[] = {3, 1, 0, 4, 2};
// The option labels in reading order; the value fields of the count and the speed take no focus:
// their "-" and "+" carry the value in their names.
constexpr int OptionsInRow[] = {IconsOption, FontOption, OpenModeOption, ClockOption, CountDown,
                                CountUp,     SideOption, SpeedDown,      SpeedUp,     StartupOption};

// The focus mark: a frame inside the element's border that inverts what it covers, so it shows on
// every window colour and while the element is pressed.
void PaintFocusMark(Canvas& canvas, RectPx rect, const Scale& scale) {
    const int gap = scale.Px(30);
    const int thickness = std::max(1, scale.Px(30));
    for (int t = 0; t < thickness; ++t) {
        const int in = gap + t;
        const RectPx ring{rect.left + in, rect.top + in, rect.width - 2 * in, rect.height - 2 * in};
        if (ring.width <= 0 || ring.height <= 0) return;
        canvas.DrawRectangle(ring, White, false, 0, Rop2::MaskPenNot);
    }
}

}  // namespace

std::vector<SettingsWindow::TabStop> SettingsWindow::TabStops() const {
    std::vector<TabStop> all = EveryStop();
    std::erase_if(all, [this](const TabStop& stop) { return !TakesFocus(stop); });
    return all;
}

std::vector<SettingsWindow::TabStop> SettingsWindow::EveryStop() const {
    std::vector<TabStop> all;
    auto box = [&](const NativeControl& control) { all.push_back({const_cast<NativeControl*>(&control), nullptr}); };
    auto drawn = [&](const tav::Label& label) { all.push_back({nullptr, const_cast<tav::Label*>(&label)}); };
    for (int i = 0; i < TileCount; ++i) {
        box(lblFolder[i]);
        // The colour bar lies over the row it was opened on.
        if (i == SelectedTile) {
            for (const tav::Label& swatch : lblCC) drawn(swatch);
            for (const TextBox& field : txtRGB) box(field);
            for (const int n : ColourButtonsInRow) drawn(lblColor[n]);
        }
        box(txtNombre[i]);
        box(Check[i]);
        drawn(lblResp[i]);
        box(txtCarpeta[i]);
    }
    drawn(Label[OptionsInRow[0]]);
    drawn(Label[OptionsInRow[1]]);
    box(cboFont);
    box(txtFont);
    box(List1);
    drawn(lblOut);
    for (std::size_t k = 2; k < std::size(OptionsInRow); ++k) drawn(Label[OptionsInRow[k]]);
    for (const tav::Label& button : lblShut_down) drawn(button);
    return all;
}

// A system control while the system shows it; a drawn element while it and its frames are visible,
// it is enabled and nothing lies over it, as for the mouse.
bool SettingsWindow::TakesFocus(const TabStop& stop) const {
    if (stop.box) return stop.box->Shown() && stop.box->Enabled();
    const tav::Label& label = *stop.drawn;
    if (!label.Visible() || !label.Enabled() || PartlyCovered(label)) return false;
    for (const auto* frame = dynamic_cast<const Frame*>(&label.Parent()); frame;
         frame = dynamic_cast<const Frame*>(&frame->Parent())) {
        if (!frame->Visible()) return false;
    }
    return true;
}

std::vector<tav::Label*> SettingsWindow::DrawnElements() const {
    std::vector<tav::Label*> drawn;
    for (const TabStop& stop : TabStops()) {
        if (stop.drawn) drawn.push_back(stop.drawn);
    }
    return drawn;
}

std::optional<SettingsWindow::TabStop> SettingsWindow::FocusedStop() const {
    if (NativeControl* focused = FocusedControl()) return TabStop{focused, nullptr};
    if (drawnFocus_) return TabStop{nullptr, drawnFocus_};
    return std::nullopt;
}

int SettingsWindow::DrawnElementCount() const { return static_cast<int>(DrawnElements().size()); }

std::optional<int> SettingsWindow::FocusedDrawnElement() const {
    if (FocusedControl() || !drawnFocus_) return std::nullopt;
    const std::vector<tav::Label*> drawn = DrawnElements();
    const auto at = std::find(drawn.begin(), drawn.end(), drawnFocus_);
    if (at == drawn.end()) return std::nullopt;
    return static_cast<int>(at - drawn.begin());
}

void SettingsWindow::FocusDrawnElement(int index) {
    const std::vector<tav::Label*> drawn = DrawnElements();
    if (index < 0 || index >= static_cast<int>(drawn.size())) return;
    FocusStop({nullptr, drawn[static_cast<std::size_t>(index)]});
}

std::string SettingsWindow::DrawnElementName(int index) const {
    const std::vector<tav::Label*> drawn = DrawnElements();
    if (index < 0 || index >= static_cast<int>(drawn.size())) return {};
    return ElementName(*drawn[static_cast<std::size_t>(index)]);
}

std::string SettingsWindow::ElementName(const tav::Label& label) const {
    const tav::Label* element = &label;
    const std::string caption = element->Caption();
    for (int i = 0; i < static_cast<int>(Label.size()); ++i) {
        if (element != &Label[i]) continue;
        switch (i) {
            case IconsOption:
            case FontOption: return caption;
            case OpenModeOption: return Text(TextId::OpeningModeName) + ": " + caption;
            case CountDown:
            case CountUp: return OptionMeaning(i) + ": " + Label[CountOption].Caption() + ", " + caption;
            case SpeedDown:
            case SpeedUp: return OptionMeaning(i) + ": " + Label[SpeedOption].Caption() + ", " + caption;
            default: return OptionMeaning(i) + ": " + caption;
        }
    }
    for (int n = 0; n < static_cast<int>(lblColor.size()); ++n) {
        if (element == &lblColor[n]) return caption + ": " + ColourMeaning(n);
    }
    for (int i = 0; i < static_cast<int>(lblShut_down.size()); ++i) {
        if (element == &lblShut_down[i]) return caption + ": " + PowerMeaning(i);
    }
    for (const tav::Label& swatch : lblCC) {
        if (element != &swatch) continue;
        const ColorParts c = SplitColor(swatch.BackColor());
        return State().InterfaceTexts().Format(
            TextId::SwatchName, {std::to_string(c.red), std::to_string(c.green), std::to_string(c.blue)});
    }
    if (element == &lblOut) return caption + ": " + Text(TextId::ClosePopupName);
    return caption + ": " + Text(TextId::BackupName);
}

RectPx SettingsWindow::DrawnElementRect(int index) const {
    const std::vector<tav::Label*> drawn = DrawnElements();
    if (index < 0 || index >= static_cast<int>(drawn.size())) return {};
    return ElementRect(*drawn[static_cast<std::size_t>(index)]);
}

RectPx SettingsWindow::ElementRect(const tav::Label& element) const {
    const PointTw at = element.FormPosition();
    return Scaling().PxRect(at.x, at.y, element.Width(), element.Height());
}

void SettingsWindow::InvokeDrawnElement(int index) {
    const std::vector<tav::Label*> drawn = DrawnElements();
    if (index < 0 || index >= static_cast<int>(drawn.size())) return;
    Invoke(*drawn[static_cast<std::size_t>(index)]);
}

bool SettingsWindow::DialogKey(int keyCode, int shift) {
    if (keyCode == VkTab && (shift == 0 || shift == ShiftKey)) {
        MoveFocus(shift == ShiftKey ? -1 : 1);
        return true;
    }
    if (keyCode == VkEscape && shift == 0) {
        Escape();
        return true;
    }
    return false;
}

// The keys the window itself gets: the focus is on a drawn element, or on none.
void SettingsWindow::KeyDown(int keyCode, int shift) {
    if ((keyCode != VkReturn && keyCode != VkSpace) || shift != 0) return;
    if (const std::optional<int> focused = FocusedDrawnElement()) InvokeDrawnElement(*focused);
}

// Round the order, from the place with the focus; with none, from the first or the last.
void SettingsWindow::MoveFocus(int step) {
    const std::vector<TabStop> stops = TabStops();
    if (stops.empty()) return;
    const int count = static_cast<int>(stops.size());
    const std::optional<TabStop> focused = FocusedStop();
    const auto at = focused ? std::find(stops.begin(), stops.end(), *focused) : stops.end();
    int next = step > 0 ? 0 : count - 1;
    if (at != stops.end()) next = (static_cast<int>(at - stops.begin()) + step + count) % count;
    FocusStop(stops[static_cast<std::size_t>(next)]);
}

// A box reached from the keyboard is entered as a click enters it: what is typed there is the user's
// and is saved. Its text is selected, as in a dialog, so typing replaces it.
void SettingsWindow::FocusStop(const TabStop& stop) {
    drawnFocus_ = stop.drawn;
    if (stop.drawn) {
        Native().Activate();
        InvalidateWindow();
        DrawnFocusMoved();
        return;
    }
    stop.box->SetFocus();
    InvalidateWindow();
    for (int i = 0; i < TileCount; ++i) {
        if (stop.box == &txtNombre[i]) NameEditArmed = true;
        if (stop.box == &txtCarpeta[i]) FolderEditArmed = true;
        if (stop.box == &lblFolder[i]) GlyphEditArmed = true;
    }
    if (auto* text = dynamic_cast<TextBox*>(stop.box)) text->SetSelection(0, text->Length());
}

// After the element's action the focus stays on it while it takes the focus; a pop-up's close button
// and a colour button give it back to what opened the pop-up; otherwise it goes on to the next place
// that is still there (the list or the box a button opened).
void SettingsWindow::Invoke(tav::Label& element) {
    const TabStop invoked{nullptr, &element};
    const bool colourBar = InColourBar(invoked);
    const bool popup = &element == &lblOut;
    bool power = false;
    for (int i = 0; i < static_cast<int>(lblShut_down.size()); ++i) {
        if (&element == &lblShut_down[i]) {
            power = true;
            ConfirmPower(i);
        }
    }
    if (!power && element.Click) element.Click();
    if (FocusedControl() || drawnFocus_ != &element || TakesFocus(invoked)) return;
    if (colourBar && TakesFocus({&lblFolder[SelectedTile], nullptr})) {
        FocusStop({&lblFolder[SelectedTile], nullptr});
        return;
    }
    if (popup && TakesFocus({nullptr, &Label[OpenPanel == FontOption ? FontOption : IconsOption]})) {
        FocusStop({nullptr, &Label[OpenPanel == FontOption ? FontOption : IconsOption]});
        return;
    }
    const std::vector<TabStop> every = EveryStop();
    for (auto it = std::find(every.begin(), every.end(), invoked); it != every.end(); ++it) {
        if (TakesFocus(*it)) {
            FocusStop(*it);
            return;
        }
    }
    MoveFocus(1);
}

bool SettingsWindow::InColourBar(const TabStop& stop) const {
    if (!frmeColor3.Visible()) return false;
    for (const TextBox& field : txtRGB) {
        if (stop.box == &field) return true;
    }
    for (const auto* labels : {&lblCC, &lblColor}) {
        for (const tav::Label& label : *labels) {
            if (stop.drawn == &label) return true;
        }
    }
    return false;
}

bool SettingsWindow::InOptionPopup(const TabStop& stop) const {
    return stop.drawn == &lblOut || stop.box == &cboFont || stop.box == &txtFont || stop.box == &List1;
}

// As the pop-up's own close does, or, with none open, as a click beside the window does. Closing
// the pop-up that had the focus gives it to what opened it.
void SettingsWindow::Escape() {
    const std::optional<TabStop> focused = FocusedStop();
    const bool colourBarOpen = frmeColor3.Visible();
    const bool optionPopupOpen = List1.Visible() || cboFont.Visible() || frmeFont.Visible();
    const bool inColourBar = focused && InColourBar(*focused);
    const bool inOptionPopup = focused && InOptionPopup(*focused) && optionPopupOpen;
    if (colourBarOpen && (inColourBar || !inOptionPopup)) {
        CloseColourBar();
        if (inColourBar) FocusStop({&lblFolder[SelectedTile], nullptr});
        return;
    }
    if (optionPopupOpen) {
        const int opener = OpenPanel == FontOption ? FontOption : IconsOption;
        ClosePopup();
        if (inOptionPopup) FocusStop({nullptr, &Label[opener]});
        return;
    }
    app_.CloseSettingsWindow();
}

void SettingsWindow::PaintAbove(Canvas& canvas) const {
    if (FocusedControl() || !drawnFocus_ || !TakesFocus({nullptr, drawnFocus_})) return;
    const PointTw at = drawnFocus_->FormPosition();
    PaintFocusMark(canvas, Scaling().PxRect(at.x, at.y, drawnFocus_->Width(), drawnFocus_->Height()), Scaling());
}

}  // namespace tav
