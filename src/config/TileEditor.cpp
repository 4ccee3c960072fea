// The tile rows' edits: names and glyphs saved and shown on the bar as they change, folders saved, the
// folder placeholder and the glyph keys.
#include <string>

#include "bar/BarWindow.h"
#include "config/TileRows.h"

namespace tav::config {

namespace {

constexpr int Backspace = 8;
constexpr int CtrlC = 3;
constexpr int CtrlV = 22;
constexpr int CtrlX = 24;
constexpr int FirstPrintable = 32;

// The folder box of a drive without a folder shows its empty placeholder while it is being edited.
bool IsPlaceholder(const std::string& folder) { return folder == "C:" || folder == "C:\\"; }

}  // namespace

void TileRows::NameChanged(int row) {
    if (!namesArmed_ || settingBoxes_) return;
    host_.SaveRows();
    if (BarWindow* bar = host_.Bar()) bar->ShowTileName(row, nameBoxes_[row].Text());
}

// The bar shows no folder; it reads it when the tile is clicked.
void TileRows::FolderChanged() {
    if (!foldersArmed_ || settingBoxes_) return;
    host_.SaveRows();
}

void TileRows::GlyphChanged(int row) {
    TextBox& glyph = glyphBoxes_[row];
    // The labels take a single "&" for a mnemonic marker; the change this raises saves.
    if (glyph.Text() == "&") {
        glyph.SetText("&&");
        return;
    }
    if (!glyphsArmed_ || settingBoxes_) return;
    host_.SaveRows();
    if (BarWindow* bar = host_.Bar()) bar->ShowTileGlyph(row, glyph.Text());
}

// A key replaces the glyph with its character, whatever it is. Control characters are never stored:
// they would end or split a line of the settings file. Backspace, copy, paste and cut are the box's
// own.
bool TileRows::GlyphKey(int row, int code) {
    TextBox& glyph = glyphBoxes_[row];
    if (code == Backspace || code == CtrlC || code == CtrlV || code == CtrlX) return false;
    if (code == EnterChar) {
        if (glyph.Click) glyph.Click();
        return true;
    }
    if (code < FirstPrintable) return true;
    glyph.SetText(CharacterText(code));
    glyph.SetSelection(1, 0);
    return true;
}

// A message box takes the focus and gives it back: the user has not left the box.
void TileRows::FolderFocus(int row, bool focused) {
    if (host_.MessageShowing()) return;
    TextBox& folder = folderBoxes_[row];
    if (focused && IsPlaceholder(folder.Text())) folder.SetText("");
    if (!focused && folder.Text().empty()) folder.SetText("C:\\");
}

}  // namespace tav::config
