#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "config/SettingsHost.h"
#include "config/TabStop.h"
#include "settings/BarSettings.h"
#include "ui/ControlArray.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/Line.h"
#include "ui/ListControls.h"
#include "ui/Shape.h"
#include "ui/TextBox.h"
#include "ui/Timer.h"

namespace tav::config {

// The tile rows of the settings window, one for each tile: the glyph box, the name box, the swap box,
// the backup button and the folder box. Names and glyphs are saved and shown on the bar as they change,
// folders saved; files dropped on a row give it their folder and name; two ticked rows swap places;
// the backup button writes a copy of the settings into the row's folder.
class TileRows {
public:
    TileRows(Frame& frame, SettingsHost& host);

    // Until the user enters a box of a kind, changes of that kind save nothing.
    void DisarmEdits();
    // Fills the boxes from the settings, glyphs in `glyphFont`; saves nothing.
    void Fill(const BarSettingsRecord& settings, const FontSpec& glyphFont);
    void StoreInto(BarSettingsRecord& settings) const;
    // Shows rows 0 to `count` and sizes the frame to them.
    void ShowRows(int count);
    void PaintWindowColour(const WindowColours& colours);

    Color GlyphColour(int row) const { return glyphColours_[static_cast<std::size_t>(row)]; }
    void SetGlyphColour(int row, Color colour);
    void SetGlyphFace(const FontSpec& font);

    // The Tab order of a row: its glyph box, then the rest of it.
    TabStop GlyphStop(int row);
    void AddRestOfRow(int row, std::vector<TabStop>& stops);
    // A box reached with Tab is entered as a click enters it.
    void Arm(const NativeControl& box);
    // The name of a backup button, as screen readers say it.
    std::optional<std::string> NameOf(const Label& element) const;

private:
    friend struct SettingsWindowProbe;

    void Build();
    void Wire();
    void NameChanged(int row);
    void FolderChanged();
    void GlyphChanged(int row);
    bool GlyphKey(int row, int code);
    void FolderFocus(int row, bool focused);
    // Drops.cpp
    void FilesDropped(int row, const std::vector<std::string>& paths, bool onFolder);
    // Swap.cpp
    void SwapBoxClicked(int row);
    void SwapRows();
    // Backup.cpp
    void Backup(int row);

    Frame& frame_;
    SettingsHost& host_;
    ControlArray<Shape> rowBorders_;
    ControlArray<Line> rowLines_;
    ControlArray<TextBox> glyphBoxes_;
    ControlArray<TextBox> nameBoxes_;
    ControlArray<CheckBox> swapBoxes_;
    ControlArray<Label> backupButtons_;
    ControlArray<TextBox> folderBoxes_;
    // The user's glyph colour of each row, which the glyph boxes show unless high contrast is on.
    std::array<Color, TileCount> glyphColours_{};
    // Swaps the two ticked rows half a second after the second tick.
    Timer swapTimer_;

    // The user has clicked into a name box, into a folder box, or pressed a button on a glyph box.
    bool namesArmed_ = false;
    bool foldersArmed_ = false;
    bool glyphsArmed_ = false;
    // The rows set several boxes themselves and save once afterwards.
    bool settingBoxes_ = false;
};

}  // namespace tav::config
