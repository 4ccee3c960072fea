#pragma once
#include <optional>
#include <string>
#include <vector>

#include "config/SettingsHost.h"
#include "config/TabStop.h"
#include "ui/ControlArray.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/Shape.h"
#include "ui/TextBox.h"

namespace tav::config {

// The colour bar a glyph box opens over its row, above the rows and hidden until then: the button strip
// over the row's folder line, the palette over its name line with the RGB editor over the palette while
// that is open, and beside the row the marker of the colour being chosen. Its buttons give the chosen
// colour to one tile, to all tiles, to the window or to the Windows logo.
class ColourBar {
public:
    // The strips lie in the rows' frame, the marker in the window.
    ColourBar(Frame& rows, Container& window, SettingsHost& host);

    // A click or Enter on glyph box `row`: opens the bar there, or closes it on its own row.
    void Toggle(int row);
    // Opens or closes the RGB editor of the open bar; nothing while no bar is open.
    void ToggleRgbEditor();
    // Ctrl and the plus key, in a glyph box or a field, toggle the RGB editor.
    bool Key(int keyCode, int shift);
    void Close();
    bool IsOpen() const { return open_; }
    // The row the bar was opened on last.
    int Row() const { return row_; }
    void PaintWindowColour(const WindowColours& colours);

    // The palette's swatches, the fields and the buttons, in reading order.
    void AddStops(std::vector<TabStop>& stops);
    // Whether the place is in the bar while the bar is open.
    bool Holds(const TabStop& stop) const;
    // The name of a swatch or a button, as screen readers say it.
    std::optional<std::string> NameOf(const Label& element) const;

private:
    friend struct SettingsWindowProbe;

    void Build();
    void Wire();
    // Fills the RGB fields from the glyph colour of the bar's row.
    void FillFieldsFromRow();
    void FillFields(Color colour);
    void PickSwatch(int k);
    void ShowPendingColour();
    void NextField(int field);
    void Apply(int button);
    std::string Meaning(int button) const;

    Frame& rows_;
    SettingsHost& host_;
    Frame buttonStrip_;
    ControlArray<Shape> buttonBorders_;
    ControlArray<Label> buttons_;
    Frame palette_;
    ControlArray<Label> swatches_;
    Shape paletteBorder_;
    Frame rgbEditor_;
    ControlArray<Shape> fieldBorders_;
    ControlArray<Label> fieldCaptions_;
    ControlArray<TextBox> rgbFields_;
    Frame marker_;
    Shape markerBorder_;

    bool open_ = false;
    bool editorOpen_ = false;
    int row_ = 0;
};

}  // namespace tav::config
