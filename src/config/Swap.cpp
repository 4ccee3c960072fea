// Two ticked rows swap places half a second after the second tick.
#include <string>
#include <vector>

#include "bar/BarWindow.h"
#include "config/TileRows.h"

namespace tav::config {

namespace {

void SwapTexts(TextBox& a, TextBox& b) {
    const std::string text = a.Text();
    a.SetText(b.Text());
    b.SetText(text);
}

}  // namespace

// At most two boxes are ticked: a third tick is undone at once, and undoing it runs this again for
// the two that stay.
void TileRows::SwapBoxClicked(int row) {
    swapTimer_.SetEnabled(false);
    int ticked = 0;
    for (CheckBox& box : swapBoxes_) {
        if (box.Value() && ++ticked == 3) {
            swapBoxes_[row].SetValue(false);
            return;
        }
    }
    if (ticked == 2) swapTimer_.SetEnabled(true);
}

// Names, folders, glyphs and glyph colours change places, and the file is saved once with all of
// them swapped. The names and glyphs reach the bar as an edit of them would.
void TileRows::SwapRows() {
    swapTimer_.SetEnabled(false);
    std::vector<int> rows;
    for (int i = 0; i < TileCount; ++i) {
        if (swapBoxes_[i].Value()) rows.push_back(i);
    }
    const bool swap = rows.size() == 2;
    if (swap) {
        const int a = rows[0], b = rows[1];
        settingBoxes_ = true;
        SwapTexts(nameBoxes_[a], nameBoxes_[b]);
        SwapTexts(folderBoxes_[a], folderBoxes_[b]);
        SwapTexts(glyphBoxes_[a], glyphBoxes_[b]);
        const Color colour = GlyphColour(a);
        SetGlyphColour(a, GlyphColour(b));
        SetGlyphColour(b, colour);
        settingBoxes_ = false;
    }
    for (CheckBox& box : swapBoxes_) box.SetValue(false);
    if (!swap) return;
    host_.SaveRows();
    BarWindow* bar = host_.Bar();
    if (!bar) return;
    for (const int row : rows) {
        if (namesArmed_) bar->ShowTileName(row, nameBoxes_[row].Text());
        if (glyphsArmed_) bar->ShowTileGlyph(row, glyphBoxes_[row].Text());
    }
}

}  // namespace tav::config
