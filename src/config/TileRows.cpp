// The tile rows' layout, their filling from the settings and back, and their places in the Tab order.
#include "config/TileRows.h"

#include <cstdint>

#include "config/ConfigLook.h"
#include "settings/IconFonts.h"

namespace tav::config {

// The handlers Wire attaches capture `this` and are kept in members of this object, so it must
// stay at one address for as long as they can run. Build comes first, so nothing it sets can reach
// a handler.
TileRows::TileRows(Frame& frame, SettingsHost& host)
    : frame_(frame),
      host_(host),
      rowBorders_(frame, TileCount),
      rowLines_(frame, 4 * TileCount),
      glyphBoxes_(frame, TileCount, TextAlign::Center),
      nameBoxes_(frame, TileCount),
      swapBoxes_(frame, TileCount),
      backupButtons_(frame, TileCount),
      folderBoxes_(frame, TileCount),
      swapTimer_(host.Services().timers, 500, false) {
    Build();
    Wire();
}

void TileRows::Build() {
    for (int i = 0; i < TileCount; ++i) {
        const int top = RowPitch * i;
        MakeBorder(rowBorders_[i], 0, top, 3975, RowHeight);
        rowLines_[4 * i].SetPoints(0, top + 360, 3960, top + 360);
        // Each row owns four entries of rowLines_. The horizontal line takes the first, so the
        // index is raised before each vertical one: row 2 has 8 for the horizontal and 9, 10 and
        // 11 for the verticals.
        int line = 4 * i;
        for (const int x : {360, 3240, 3600}) rowLines_[++line].SetPoints(x, top, x, top + 360);
        TextBox& glyph = glyphBoxes_[i];
        glyph.Move(10, top + 10, 345, 345);
        glyph.SetBackColor(GlyphBoxColor);
        glyph.SetMaxLength(1);
        glyph.SetFont(FirstIconFont(12.75));
        TextBox& name = nameBoxes_[i];
        MakeBox(name, 420, top + 10, 2825, 345);
        name.SetMaxLength(i == 0 ? 14 : 12);
        CheckBox& swap = swapBoxes_[i];
        swap.Move(3330, top + 60, 255, 255);
        swap.SetBackColor(DesignBackColor);
        MakeButton(backupButtons_[i], 3600, top, 375, host_.Text(TextId::BackupButton), 12.75);
        MakeBox(folderBoxes_[i], 70, top + 370, 3890, 345);
    }
    // White is the ink that goes with DesignBackColor; it holds until PaintWindowColour brings the
    // window's own.
    for (Line& line : rowLines_) line.SetBorderColor(White);
}

void TileRows::Wire() {
    const auto clearTip = [this](const MouseArgs&) { host_.ClearTip(); };
    for (int i = 0; i < TileCount; ++i) {
        TextBox& name = nameBoxes_[i];
        name.Click = [this] { namesArmed_ = true; };
        name.Change = [this, i] { NameChanged(i); };
        name.AcceptFiles(true);
        // The last argument tells the shared drop handler which box was hit: false for the name
        // box, true for the folder box.
        name.FilesDropped = [this, i](const std::vector<std::string>& paths) { FilesDropped(i, paths, false); };
        name.MouseMove = clearTip;
        TextBox& folder = folderBoxes_[i];
        folder.Click = [this] { foldersArmed_ = true; };
        folder.Change = [this] { FolderChanged(); };
        folder.FocusChanged = [this, i](bool focused) { FolderFocus(i, focused); };
        folder.AcceptFiles(true);
        folder.FilesDropped = [this, i](const std::vector<std::string>& paths) { FilesDropped(i, paths, true); };
        folder.MouseMove = clearTip;
        TextBox& glyph = glyphBoxes_[i];
        glyph.SetToolTipText(host_.State().InterfaceTexts().Format(TextId::GlyphBoxTip, {std::to_string(i + 1)}));
        // Any mouse button arms the glyph boxes, since a paste can follow a right click without a
        // left one.
        glyph.MouseDown = [this, &glyph](const MouseArgs& e) {
            glyphsArmed_ = true;
            // So that a glyph copied from the list replaces the one in the box when pasted.
            if (e.button == RightButton) glyph.SetSelection(0, glyph.Length());
        };
        glyph.KeyPress = [this, i](int code) { return GlyphKey(i, code); };
        glyph.Change = [this, i] { GlyphChanged(i); };
        glyph.Click = [this, i] { host_.ToggleColourBar(i); };
        glyph.KeyDown = [this](int keyCode, int shift) { return host_.ColourBarKey(keyCode, shift); };
        glyph.MouseMove = clearTip;
        swapBoxes_[i].Click = [this, i] { SwapBoxClicked(i); };
        swapBoxes_[i].MouseMove = clearTip;
        Label& backup = backupButtons_[i];
        WirePressLook(backup, host_);
        backup.SetToolTipText(host_.Text(TextId::BackupTip));
        backup.Click = [this, i] { Backup(i); };
        backup.MouseMove = clearTip;
    }
    swapTimer_.OnTick = [this] { SwapRows(); };
}

// One flag serves a whole kind, not a row: entering a single name box arms the name boxes of all
// rows.
void TileRows::DisarmEdits() { namesArmed_ = foldersArmed_ = glyphsArmed_ = false; }

// Leaves the armed flags as they are, so a caller that wants nothing saved must have them cleared
// beforehand.
void TileRows::Fill(const BarSettingsRecord& s, const FontSpec& glyphFont) {
    for (int i = 0; i < TileCount; ++i) {
        nameBoxes_[i].SetText(s.TileName[i]);
        SetGlyphColour(i, static_cast<Color>(s.TileColor[i]));
        folderBoxes_[i].SetText(s.TileFolder[i]);
        glyphBoxes_[i].SetText(s.TileGlyph[i]);
        glyphBoxes_[i].SetFont(glyphFont);
    }
}

void TileRows::StoreInto(BarSettingsRecord& s) const {
    for (int i = 0; i < TileCount; ++i) {
        s.TileName[i] = nameBoxes_[i].Text();
        // Taken from the stored colours, not from the box, which shows the system's ink while high
        // contrast is on; reading the box would overwrite the user's colour.
        s.TileColor[i] = static_cast<std::int32_t>(glyphColours_[i]);
        s.TileFolder[i] = folderBoxes_[i].Text();
        s.TileGlyph[i] = glyphBoxes_[i].Text();
    }
}

// The swap boxes stay: the frame cuts off those below its height.
void TileRows::ShowRows(int count) {
    for (int i = 0; i < TileCount; ++i) {
        // `count` is the index of the last row shown, not their number: 5 shows the six rows 0 to
        // 5.
        const bool shown = i <= count;
        glyphBoxes_[i].SetVisible(shown);
        nameBoxes_[i].SetVisible(shown);
        folderBoxes_[i].SetVisible(shown);
        backupButtons_[i].SetVisible(shown);
    }
    // The last row begins at RowPitch * count, so adding one RowHeight ends the frame at that
    // row's lower edge.
    frame_.SetHeight(RowHeight + RowPitch * count);
}

// The glyph boxes keep their own dark background and the user's colours, unless high contrast is on.
void TileRows::PaintWindowColour(const WindowColours& colours) {
    for (int i = 0; i < TileCount; ++i) {
        glyphBoxes_[i].SetBackColor(colours.highContrast ? colours.highContrast->buttonFace : GlyphBoxColor);
        // Setting the stored colour again is not idle: it makes the box choose anew between that
        // colour and the system's ink. The choice reads host_.Colours(), not `colours`, so the
        // host must already give the new colours when this runs.
        SetGlyphColour(i, glyphColours_[static_cast<std::size_t>(i)]);
        for (TextBox* box : {&nameBoxes_[i], &folderBoxes_[i]}) {
            box->SetBackColor(colours.back);
            box->SetForeColor(colours.ink);
        }
        swapBoxes_[i].SetBackColor(colours.back);
        backupButtons_[i].SetForeColor(colours.ink);
        rowBorders_[i].SetBorderColor(colours.ink);
    }
    for (Line& line : rowLines_) line.SetBorderColor(colours.ink);
}

// The user's colour is stored even when high contrast hides it, so that it can be saved and shown
// again later. `row` must lie between 0 and TileCount - 1; the array access does not check it.
void TileRows::SetGlyphColour(int row, Color colour) {
    glyphColours_[static_cast<std::size_t>(row)] = colour;
    const WindowColours shown = host_.Colours();
    glyphBoxes_[static_cast<std::size_t>(row)].SetForeColor(shown.highContrast ? shown.ink : colour);
}

// Builds on the font each box has now, where Fill replaces it outright.
void TileRows::SetGlyphFace(const FontSpec& font) {
    for (TextBox& glyph : glyphBoxes_) glyph.SetFont(InFaceOf(glyph.Font(), font));
}

TabStop TileRows::GlyphStop(int row) { return {&glyphBoxes_[static_cast<std::size_t>(row)], nullptr}; }

// Appends in reading order without clearing `stops`; the caller puts GlyphStop in front. The stops
// point into this object's controls and must not outlive it.
void TileRows::AddRestOfRow(int row, std::vector<TabStop>& stops) {
    const auto i = static_cast<std::size_t>(row);
    stops.push_back({&nameBoxes_[i], nullptr});
    stops.push_back({&swapBoxes_[i], nullptr});
    stops.push_back({nullptr, &backupButtons_[i]});
    stops.push_back({&folderBoxes_[i], nullptr});
}

// Boxes are recognised by address. A control of another kind, such as a swap box, matches nothing
// and changes no flag.
void TileRows::Arm(const NativeControl& box) {
    for (int i = 0; i < TileCount; ++i) {
        if (&box == &nameBoxes_[i]) namesArmed_ = true;
        if (&box == &folderBoxes_[i]) foldersArmed_ = true;
        if (&box == &glyphBoxes_[i]) glyphsArmed_ = true;
    }
}

// An empty result tells the caller that the label is none of these buttons. The row's number is
// not part of the name.
std::optional<std::string> TileRows::NameOf(const Label& element) const {
    for (const Label& button : backupButtons_) {
        if (&element == &button) return button.Caption() + ": " + host_.Text(TextId::BackupName);
    }
    return std::nullopt;
}

}  // namespace tav::config
