// The settings window's parts, their controls, timers and state, for the tests that look at them or
// set them up.
#pragma once
#include <optional>
#include <string>

#include "config/SettingsWindow.h"

namespace tav {

namespace config {

struct SettingsWindowProbe {
    explicit SettingsWindowProbe(SettingsWindow& w) : window(w) {}

    int DrawnElementCount() const { return window.tabOrder_.DrawnElementCount(); }
    std::optional<int> FocusedDrawnElement() const { return window.tabOrder_.FocusedDrawnElement(); }
    void FocusDrawnElement(int index) { window.tabOrder_.FocusDrawnElement(index); }
    std::string DrawnElementName(int index) const { return window.tabOrder_.DrawnElementName(index); }
    RectPx DrawnElementRect(int index) const { return window.tabOrder_.DrawnElementRect(index); }
    void InvokeDrawnElement(int index) { window.tabOrder_.InvokeDrawnElement(index); }
    // The id of the element the description line described last.
    int ShownDescription() const { return static_cast<int>(window.description_.shown_); }

    SettingsWindow& window;
    Label& title = window.title_;
    Frame& rowsFrame = window.rowsFrame_;
    Frame& optionsFrame = window.optionsFrame_;
    Frame& powerFrame = window.powerFrame_;
    Line& sideLine = window.sideLine_;
    Timer& growTimer = window.growTimer_;
    Timer& slideTimer = window.slideTimer_;
    Color& windowColour = window.windowColour_;

    // The tile rows.
    ControlArray<Shape>& rowBorders = window.rows_.rowBorders_;
    ControlArray<Line>& rowLines = window.rows_.rowLines_;
    ControlArray<TextBox>& glyphBoxes = window.rows_.glyphBoxes_;
    ControlArray<TextBox>& nameBoxes = window.rows_.nameBoxes_;
    ControlArray<CheckBox>& swapBoxes = window.rows_.swapBoxes_;
    ControlArray<Label>& backupButtons = window.rows_.backupButtons_;
    ControlArray<TextBox>& folderBoxes = window.rows_.folderBoxes_;

    // The colour bar.
    Frame& buttonStrip = window.colourBar_.buttonStrip_;
    ControlArray<Shape>& buttonBorders = window.colourBar_.buttonBorders_;
    ControlArray<Label>& colourButtons = window.colourBar_.buttons_;
    Frame& palette = window.colourBar_.palette_;
    ControlArray<Label>& swatches = window.colourBar_.swatches_;
    Shape& paletteBorder = window.colourBar_.paletteBorder_;
    Frame& rgbEditor = window.colourBar_.rgbEditor_;
    ControlArray<Shape>& fieldBorders = window.colourBar_.fieldBorders_;
    ControlArray<Label>& fieldCaptions = window.colourBar_.fieldCaptions_;
    ControlArray<TextBox>& rgbFields = window.colourBar_.rgbFields_;
    Frame& marker = window.colourBar_.marker_;
    Shape& markerBorder = window.colourBar_.markerBorder_;
    int& colourRow = window.colourBar_.row_;

    // The option grid and its pop-ups, the description line.
    Line& accentLine = window.options_.accentLine_;
    ControlArray<Shape>& optionBorders = window.options_.borders_;
    ControlArray<Label>& optionButtons = window.options_.buttons_;
    ComboBox& fontList = window.options_.fontList_;
    Frame& typedFontFrame = window.options_.typedFontFrame_;
    Shape& typedFontBorder = window.options_.typedFontBorder_;
    TextBox& typedFontBox = window.options_.typedFontBox_;
    ListBox& iconList = window.options_.iconList_;
    Frame& closeFrame = window.options_.closeFrame_;
    Shape& closeBorder = window.options_.closeBorder_;
    Label& closeButton = window.options_.closeButton_;
    int& lastOption = window.options_.lastOption_;
    Label& descriptionLine = window.description_.line_;

    ControlArray<Shape>& powerBorders = window.power_.borders_;
    ControlArray<Label>& powerButtons = window.power_.buttons_;
};

}  // namespace config

using config::SettingsWindowProbe;

inline SettingsWindowProbe Inside(SettingsWindow& window) { return SettingsWindowProbe(window); }

}  // namespace tav
