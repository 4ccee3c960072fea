#include "config/TabOrder.h"

#include <algorithm>

#include "config/ConfigLook.h"
#include "platform/Input.h"
#include "ui/Frame.h"

namespace tav::config {

namespace {

// The focus mark: a frame inside the element's border that inverts what it covers, so it shows on
// every window colour and while the element is pressed; in high contrast, a frame of the text colour.
void DrawFocusMark(Canvas& canvas, RectPx rect, const Scale& scale, const std::optional<SystemColours>& system) {
    const int gap = scale.Px(30);
    const int thickness = std::max(1, scale.Px(30));
    for (int t = 0; t < thickness; ++t) {
        const int in = gap + t;
        const RectPx ring{rect.left + in, rect.top + in, rect.width - 2 * in, rect.height - 2 * in};
        if (ring.width <= 0 || ring.height <= 0) return;
        if (system) {
            canvas.DrawRectangle(ring, system->windowText, false, 0, Rop2::CopyPen);
        } else {
            canvas.DrawRectangle(ring, White, false, 0, Rop2::MaskPenNot);
        }
    }
}

}  // namespace

TabOrder::TabOrder(Form& window, SettingsHost& host, TileRows& rows, ColourBar& colourBar, OptionGrid& options,
                   PowerButtons& power)
    : window_(window), host_(host), rows_(rows), colourBar_(colourBar), options_(options), power_(power) {}

std::vector<TabStop> TabOrder::TabStops() const {
    std::vector<TabStop> all = EveryStop();
    std::erase_if(all, [this](const TabStop& stop) { return !TakesFocus(stop); });
    return all;
}

std::vector<TabStop> TabOrder::EveryStop() const {
    std::vector<TabStop> all;
    for (int row = 0; row < TileCount; ++row) {
        all.push_back(rows_.GlyphStop(row));
        // The colour bar lies over the row it was opened on.
        if (row == colourBar_.Row()) colourBar_.AddStops(all);
        rows_.AddRestOfRow(row, all);
    }
    options_.AddStops(all);
    power_.AddStops(all);
    return all;
}

// A system control while the system shows it; a drawn element while it and its frames are visible,
// it is enabled and nothing lies over it, as for the mouse.
bool TabOrder::TakesFocus(const TabStop& stop) const {
    if (stop.box) return stop.box->Shown() && stop.box->Enabled();
    const Label& label = *stop.drawn;
    if (!label.Visible() || !label.Enabled() || window_.PartlyCovered(label)) return false;
    for (const Frame* frame = label.Parent().AsFrame(); frame; frame = frame->Parent().AsFrame()) {
        if (!frame->Visible()) return false;
    }
    return true;
}

std::vector<Label*> TabOrder::DrawnElements() const {
    std::vector<Label*> drawn;
    for (const TabStop& stop : TabStops()) {
        if (stop.drawn) drawn.push_back(stop.drawn);
    }
    return drawn;
}

std::optional<TabStop> TabOrder::FocusedStop() const {
    if (NativeControl* focused = window_.FocusedControl()) return TabStop{focused, nullptr};
    if (drawnFocus_) return TabStop{nullptr, drawnFocus_};
    return std::nullopt;
}

int TabOrder::DrawnElementCount() const { return static_cast<int>(DrawnElements().size()); }

std::optional<int> TabOrder::FocusedDrawnElement() const {
    if (window_.FocusedControl() || !drawnFocus_) return std::nullopt;
    const std::vector<Label*> drawn = DrawnElements();
    const auto at = std::find(drawn.begin(), drawn.end(), drawnFocus_);
    if (at == drawn.end()) return std::nullopt;
    return static_cast<int>(at - drawn.begin());
}

void TabOrder::FocusDrawnElement(int index) {
    const std::vector<Label*> drawn = DrawnElements();
    if (index < 0 || index >= static_cast<int>(drawn.size())) return;
    FocusStop({nullptr, drawn[static_cast<std::size_t>(index)]});
}

std::string TabOrder::DrawnElementName(int index) const {
    const std::vector<Label*> drawn = DrawnElements();
    if (index < 0 || index >= static_cast<int>(drawn.size())) return {};
    return ElementName(*drawn[static_cast<std::size_t>(index)]);
}

std::string TabOrder::ElementName(const Label& element) const {
    if (std::optional<std::string> name = options_.NameOf(element)) return *name;
    if (std::optional<std::string> name = colourBar_.NameOf(element)) return *name;
    if (std::optional<std::string> name = power_.NameOf(element)) return *name;
    return rows_.NameOf(element).value_or("");
}

RectPx TabOrder::DrawnElementRect(int index) const {
    const std::vector<Label*> drawn = DrawnElements();
    if (index < 0 || index >= static_cast<int>(drawn.size())) return {};
    return ElementRect(*drawn[static_cast<std::size_t>(index)]);
}

RectPx TabOrder::ElementRect(const Label& element) const {
    const PointTw at = element.FormPosition();
    return window_.Scaling().PxRect(at.x, at.y, element.Width(), element.Height());
}

void TabOrder::InvokeDrawnElement(int index) {
    const std::vector<Label*> drawn = DrawnElements();
    if (index < 0 || index >= static_cast<int>(drawn.size())) return;
    Invoke(*drawn[static_cast<std::size_t>(index)]);
}

std::vector<AccessibleElement> TabOrder::AccessibleElements() const {
    std::vector<AccessibleElement> elements;
    // Which elements take the focus asks, for each option and button, whether anything covers it: once
    // for the whole tree, not once for each element's name and place.
    const std::vector<Label*> drawn = DrawnElements();
    const std::optional<int> focused = FocusedDrawnElement();
    for (int i = 0; i < static_cast<int>(drawn.size()); ++i) {
        const Label& element = *drawn[static_cast<std::size_t>(i)];
        elements.push_back({i, "element" + std::to_string(i), ElementName(element), ElementRect(element), true,
                            focused == i, !window_.Visible()});
    }
    return elements;
}

bool TabOrder::DialogKey(int keyCode, int shift) {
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

void TabOrder::KeyDown(int keyCode, int shift) {
    if ((keyCode != VkReturn && keyCode != VkSpace) || shift != 0) return;
    if (const std::optional<int> focused = FocusedDrawnElement()) InvokeDrawnElement(*focused);
}

// Round the order, from the place with the focus; with none, from the first or the last.
void TabOrder::MoveFocus(int step) {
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
void TabOrder::FocusStop(const TabStop& stop) {
    drawnFocus_ = stop.drawn;
    if (stop.drawn) {
        window_.Native().Activate();
        window_.InvalidateWindow();
        host_.AnnounceDrawnFocus();
        return;
    }
    stop.box->SetFocus();
    window_.InvalidateWindow();
    rows_.Arm(*stop.box);
    if (auto* text = dynamic_cast<TextBox*>(stop.box)) text->SetSelection(0, text->Length());
}

// After the element's action the focus stays on it while it takes the focus; a pop-up's close button
// and a colour button give it back to what opened the pop-up; otherwise it goes on to the next place
// that is still there (the list or the box a button opened).
void TabOrder::Invoke(Label& element) {
    const TabStop invoked{nullptr, &element};
    const bool inColourBar = colourBar_.Holds(invoked);
    const bool closesPopup = options_.IsCloseButton(element);
    if (!power_.AskAndRun(element) && element.Click) element.Click();
    if (window_.FocusedControl() || drawnFocus_ != &element || TakesFocus(invoked)) return;
    if (inColourBar) {
        const TabStop glyph = rows_.GlyphStop(colourBar_.Row());
        if (TakesFocus(glyph)) {
            FocusStop(glyph);
            return;
        }
    }
    if (closesPopup) {
        const TabStop opener = options_.Opener();
        if (TakesFocus(opener)) {
            FocusStop(opener);
            return;
        }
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

// As the pop-up's own close does, or, with none open, as a click beside the window does. Closing
// the pop-up that had the focus gives it to what opened it.
void TabOrder::Escape() {
    const std::optional<TabStop> focused = FocusedStop();
    const bool optionPopupOpen = options_.PopupOpen();
    const bool inColourBar = focused && colourBar_.Holds(*focused);
    const bool inOptionPopup = focused && options_.InPopup(*focused) && optionPopupOpen;
    if (colourBar_.IsOpen() && (inColourBar || !inOptionPopup)) {
        colourBar_.Close();
        if (inColourBar) FocusStop(rows_.GlyphStop(colourBar_.Row()));
        return;
    }
    if (optionPopupOpen) {
        const TabStop opener = options_.Opener();
        options_.ClosePopup();
        if (inOptionPopup) FocusStop(opener);
        return;
    }
    host_.CloseWindow();
}

void TabOrder::PaintFocusMark(Canvas& canvas) const {
    if (window_.FocusedControl() || !drawnFocus_ || !TakesFocus({nullptr, drawnFocus_})) return;
    const PointTw at = drawnFocus_->FormPosition();
    DrawFocusMark(canvas, window_.Scaling().PxRect(at.x, at.y, drawnFocus_->Width(), drawnFocus_->Height()),
                  window_.Scaling(), host_.Colours().highContrast);
}

}  // namespace tav::config
