#pragma once
#include <optional>
#include <string>
#include <vector>

#include "config/ColourBar.h"
#include "config/OptionGrid.h"
#include "config/PowerButtons.h"
#include "config/SettingsHost.h"
#include "config/TabStop.h"
#include "config/TileRows.h"
#include "platform/Canvas.h"
#include "ui/Form.h"

namespace tav::config {

// The settings window from the keyboard. Tab and Shift+Tab go round every box, check box, option and
// button in reading order: the tile rows, the colour bar when it is open, the option grid, the power
// buttons. The drawn elements (the options, buttons and colours the window paints itself) show a focus
// mark and act on Enter or Space; Escape closes the open pop-up, else the window. Screen readers find
// the drawn elements in the same order. Indices count the drawn elements that take the focus now
// (shown, enabled, not covered), in that order: they change when a pop-up opens or closes.
class TabOrder {
public:
    TabOrder(Form& window, SettingsHost& host, TileRows& rows, ColourBar& colourBar, OptionGrid& options,
             PowerButtons& power);

    int DrawnElementCount() const;
    std::optional<int> FocusedDrawnElement() const;
    void FocusDrawnElement(int index);
    // The caption and, for the options, their meaning, in the window's language ("Opening mode: Click").
    std::string DrawnElementName(int index) const;
    RectPx DrawnElementRect(int index) const;
    // What Enter or Space does on it: what a click does, a power button after a Yes.
    void InvokeDrawnElement(int index);
    std::vector<AccessibleElement> AccessibleElements() const;

    // Tab and Escape, in the window or in any of its boxes.
    bool DialogKey(int keyCode, int shift);
    // The keys the window itself gets: the focus is on a drawn element, or on none.
    void KeyDown(int keyCode, int shift);
    void PaintFocusMark(Canvas& canvas) const;

private:
    // The places that take the focus now, in reading order.
    std::vector<TabStop> TabStops() const;
    // All of them, also those that take no focus now.
    std::vector<TabStop> EveryStop() const;
    std::vector<Label*> DrawnElements() const;
    // What DrawnElementName and DrawnElementRect give for the element itself.
    std::string ElementName(const Label& element) const;
    RectPx ElementRect(const Label& element) const;
    bool TakesFocus(const TabStop& stop) const;
    std::optional<TabStop> FocusedStop() const;
    void MoveFocus(int step);
    void FocusStop(const TabStop& stop);
    void Invoke(Label& element);
    // Escape: the pop-up with the focus, else the one open, else the window closes.
    void Escape();

    Form& window_;
    SettingsHost& host_;
    TileRows& rows_;
    ColourBar& colourBar_;
    OptionGrid& options_;
    PowerButtons& power_;
    // The drawn element with the keyboard focus while none of the system controls has it.
    Label* drawnFocus_ = nullptr;
};

}  // namespace tav::config
