// The tile rows: names and glyphs saved and shown on the bar as they change, folders saved, the
// folder placeholder and the glyph keys.
#include <string>

#include "bar/BarWindow.h"
#include "config/ConfigLook.h"
#include "config/SettingsWindow.h"

namespace tav {

namespace {

using namespace config;

constexpr int Backspace = 8;
constexpr int CtrlC = 3;
constexpr int CtrlV = 22;
constexpr int CtrlX = 24;
constexpr int FirstPrintable = 32;

// The folder box of a drive without a folder shows its empty placeholder while it is being edited.
bool IsPlaceholder(const std::string& folder) { return folder == "C:" || folder == "C:\\"; }

}  // namespace

void SettingsWindow::WireTiles() {
    for (int i = 0; i < TileCount; ++i) {
        TextBox& name = nameBoxes_[i];
        name.Click = [this] { namesArmed_ = true; };
        name.Change = [this, i] { NameChanged(i); };
        name.AcceptFiles(true);
        name.FilesDropped = [this, i](const std::vector<std::string>& paths) { FilesDropped(i, paths, false); };
        TextBox& folder = folderBoxes_[i];
        folder.Click = [this] { foldersArmed_ = true; };
        folder.Change = [this] { FolderChanged(); };
        folder.FocusChanged = [this, i](bool focused) { FolderFocus(i, focused); };
        folder.AcceptFiles(true);
        folder.FilesDropped = [this, i](const std::vector<std::string>& paths) { FilesDropped(i, paths, true); };
        TextBox& glyph = glyphBoxes_[i];
        glyph.SetToolTipText(State().InterfaceTexts().Format(TextId::GlyphBoxTip, {std::to_string(i + 1)}));
        glyph.MouseDown = [this, &glyph](const MouseArgs& e) {
            glyphsArmed_ = true;
            // So that a glyph copied from the list replaces the one in the box when pasted.
            if (e.button == RightButton) glyph.SetSelection(0, glyph.Length());
        };
        glyph.KeyPress = [this, i](int code) { return GlyphKey(i, code); };
        glyph.Change = [this, i] { GlyphChanged(i); };
        glyph.Click = [this, i] { colourBar_.Toggle(i); };
        glyph.KeyDown = [this](int keyCode, int shift) { return colourBar_.Key(keyCode, shift); };
        swapBoxes_[i].Click = [this, i] { SwapBoxClicked(i); };
        for (Control* box : {static_cast<Control*>(&name), static_cast<Control*>(&folder),
                             static_cast<Control*>(&glyph), static_cast<Control*>(&swapBoxes_[i])}) {
            box->MouseMove = [this](const MouseArgs&) { ClearTip(); };
        }
    }
    swapTimer_.OnTick = [this] { SwapRows(); };
}

void SettingsWindow::NameChanged(int row) {
    if (!namesArmed_ || settingBoxes_) return;
    SaveRows();
    if (BarWindow* bar = app_.Bar()) bar->ShowTileName(row, nameBoxes_[row].Text());
}

// The bar shows no folder; it reads it when the tile is clicked.
void SettingsWindow::FolderChanged() {
    if (!foldersArmed_ || settingBoxes_) return;
    SaveRows();
}

void SettingsWindow::GlyphChanged(int row) {
    TextBox& glyph = glyphBoxes_[row];
    // The labels take a single "&" for a mnemonic marker; the change this raises saves.
    if (glyph.Text() == "&") {
        glyph.SetText("&&");
        return;
    }
    if (!glyphsArmed_ || settingBoxes_) return;
    SaveRows();
    if (BarWindow* bar = app_.Bar()) bar->ShowTileGlyph(row, glyph.Text());
}

// A key replaces the glyph with its character, whatever it is. Control characters are never stored:
// they would end or split a line of the settings file. Backspace, copy, paste and cut are the box's
// own.
bool SettingsWindow::GlyphKey(int row, int code) {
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
void SettingsWindow::FolderFocus(int row, bool focused) {
    if (boxes_.Showing()) return;
    TextBox& folder = folderBoxes_[row];
    if (focused && IsPlaceholder(folder.Text())) folder.SetText("");
    if (!focused && folder.Text().empty()) folder.SetText("C:\\");
}

}  // namespace tav
