// Two ticked rows swap places half a second after the second tick.
#include <string>
#include <vector>

#include "bar/BarWindow.h"
#include "config/SettingsWindow.h"

namespace tav {

namespace {

void SwapTexts(TextBox& a, TextBox& b) {
    const std::string text = a.Text();
    a.SetText(b.Text());
    b.SetText(text);
}

}  // namespace

// At most two boxes are ticked: a third tick is undone at once, and undoing it runs this again for
// the two that stay.
void SettingsWindow::CheckClicked(int index) {
    tmrChange.SetEnabled(false);
    int ticked = 0;
    for (CheckBox& box : Check) {
        if (box.Value() && ++ticked == 3) {
            Check[index].SetValue(false);
            return;
        }
    }
    if (ticked == 2) tmrChange.SetEnabled(true);
}

// Names, folders, glyphs and glyph colours change places, and the file is saved once with all of
// them swapped. The names and glyphs reach the bar as an edit of them would.
void SettingsWindow::SwapRows() {
    tmrChange.SetEnabled(false);
    std::vector<int> rows;
    for (int i = 0; i < TileCount; ++i) {
        if (Check[i].Value()) rows.push_back(i);
    }
    const bool swap = rows.size() == 2;
    if (swap) {
        const int a = rows[0], b = rows[1];
        quietRows_ = true;
        SwapTexts(txtNombre[a], txtNombre[b]);
        SwapTexts(txtCarpeta[a], txtCarpeta[b]);
        SwapTexts(lblFolder[a], lblFolder[b]);
        const Color color = lblFolder[a].ForeColor();
        lblFolder[a].SetForeColor(lblFolder[b].ForeColor());
        lblFolder[b].SetForeColor(color);
        quietRows_ = false;
    }
    for (CheckBox& box : Check) box.SetValue(false);
    if (!swap) return;
    eExe();
    BarWindow* bar = app_.Bar();
    if (!bar) return;
    for (const int row : rows) {
        if (NameEditArmed) bar->ShowTileName(row, txtNombre[row].Text());
        if (GlyphEditArmed) bar->ShowTileGlyph(row, lblFolder[row].Text());
    }
}

}  // namespace tav
