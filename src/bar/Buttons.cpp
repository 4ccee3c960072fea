// The tiles, the charms and the bar's background: their looks under the mouse and their actions.
#include "bar/BarLook.h"
#include "bar/BarWindow.h"
#include "platform/Paths.h"
#include "settings/BarSettings.h"

namespace tav {

namespace {

using namespace bar;

// The Start charm's top strip acts as the Start charm.
int AsCharm(int index) { return index == StartCharmStrip ? StartCharm : index; }

void SetShapeColor(Shape& shape, Color color) {
    shape.SetFillColor(color);
    shape.SetBorderColor(color);
}

}  // namespace

void BarWindow::WireButtons() {
    for (int k = 0; k <= StartCharmStrip; ++k) {
        Label& glyph = glyphs_[k];
        glyph.MouseDown = [this, k](const MouseArgs& e) { GlyphDown(k, e.button); };
        glyph.MouseMove = [this, k](const MouseArgs&) { GlyphMove(k); };
        glyph.MouseUp = [this, k](const MouseArgs&) { GlyphUp(k); };
        glyph.Click = [this, k] { GlyphClick(k); };
    }
    // A tile's caption and its top strip behave alike; so do the charms' captions.
    const auto wireCaption = [this](Label& label, int i) {
        label.MouseDown = [this, i](const MouseArgs&) { CaptionDown(i); };
        label.MouseMove = [this, i](const MouseArgs&) { CaptionMove(i); };
        label.MouseUp = [this, i](const MouseArgs&) { CaptionUp(i); };
        label.Click = [this, i] { RunAction(i); };
    };
    for (int i = 0; i < ButtonCount; ++i) wireCaption(captions_[i], i);
    for (int i = 0; i < TileCount; ++i) wireCaption(topStrips_[i], i);
    background_.MouseDown = [this](const MouseArgs& e) { BackDown(e.button); };
    background_.MouseMove = [this](const MouseArgs&) { BackMove(); };
    background_.MouseUp = [this](const MouseArgs&) { holdToQuitTimer_.SetEnabled(false); };
    background_.Click = [this] { BackClick(); };
}

void BarWindow::ShowPlainLookExcept(int index) {
    for (int i = 0; i < ButtonCount; ++i) {
        if (i != index) ShowLook(i, Look::Plain);
    }
}

void BarWindow::ShowLook(int index, Look look) {
    looks_[static_cast<std::size_t>(index)] = look;
    const BarColours colours = Colours();
    const Color colour = look == Look::Hover ? colours.hover : look == Look::Pressed ? colours.pressed : colours.back;
    glyphs_[index].SetBackColor(colour);
    if (index < TileCount) topStrips_[index].SetBackColor(colour);
    if (index < TileCount) hoverFrames_[index].SetVisible(colours.hoverFrame && look != Look::Plain);
}

void BarWindow::ShowPressed(int index) {
    ShowLook(index, Look::Pressed);
    highlights_[index].SetVisible(true);
}

// A pressed button keeps its look while the pointer moves over it. The keyboard focus follows the
// pointer, with its mark only once the keyboard has shown it.
void BarWindow::ShowHover(int index) {
    MoveFocus(index);
    if (looks_[static_cast<std::size_t>(index)] == Look::Pressed) return;
    ShowPlainLookExcept(index);
    ShowLook(index, Look::Hover);
}

void BarWindow::OpenHighlightedTile() {
    const std::optional<int> focused = FocusedElement();
    RunAction(focused && *focused < TileCount ? *focused : HoveredTile().value_or(0));
}

std::optional<int> BarWindow::HoveredTile() const {
    for (int i = 0; i < TileCount; ++i) {
        if (looks_[static_cast<std::size_t>(i)] == Look::Hover) return i;
    }
    return std::nullopt;
}

void BarWindow::HideCharmShapesBut(int index) {
    for (int c = FirstCharm; c <= LastCharm; ++c) {
        if (c != index) highlights_[c].SetVisible(false);
    }
}

void BarWindow::GlyphDown(int index, int button) {
    // Only the press that belongs to a click on the Settings charm's glyph may turn that click into
    // opening the settings window, so every other press forgets the button.
    settingsGlyphPress_ = index == SettingsCharm ? button : 0;
    const int k = AsCharm(index);
    ShowPressed(k);
    if (IsCharm(k)) SetShapeColor(highlights_[k], Colours().charmPressed);
}

void BarWindow::GlyphMove(int index) {
    const int k = AsCharm(index);
    ShowHover(k);
    if (IsCharm(k)) {
        HideCharmShapesBut(k);
        highlights_[k].SetVisible(true);
    }
}

void BarWindow::GlyphUp(int index) {
    ShowPlainLookExcept(FirstCharm);
    const int k = AsCharm(index);
    if (IsCharm(k)) SetShapeColor(highlights_[k], Colours().charmShape);
    highlights_[k].SetVisible(false);
}

void BarWindow::GlyphClick(int index) {
    if (index == SettingsCharm && settingsGlyphPress_ == RightButton) {
        settingsGlyphPress_ = LeftButton;
        RightClick(std::nullopt);
        return;
    }
    RunAction(AsCharm(index));
}

// What a right click does on a button, or on the background for none: the Settings charm's glyph and the
// background open the settings window, the others run their action as a left click does.
void BarWindow::RightClick(std::optional<int> index) {
    if (index && *index != SettingsCharm) {
        RunAction(*index);
        return;
    }
    OpenSettingsWindow();
    backgroundPress_ = 0;
    keepOpen_ = false;
}

void BarWindow::CaptionDown(int index) { ShowPressed(index); }

void BarWindow::CaptionMove(int index) { ShowHover(index); }

void BarWindow::CaptionUp(int index) {
    ShowPlainLookExcept(FirstCharm);
    highlights_[index].SetVisible(false);
}

void BarWindow::BackDown(int button) {
    holdToQuitTimer_.SetEnabled(true);
    backgroundPress_ = button;
    Native().SetTopMost();
}

void BarWindow::BackMove() {
    ShowPlainLookExcept(FirstCharm);
    HideCharmShapesBut(-1);
}

// A left click switches between the charms page and the tiles page.
void BarWindow::BackClick() {
    if (backgroundPress_ == RightButton) {
        RightClick(std::nullopt);
        return;
    }
    if (backgroundPress_ == LeftButton) ShowPage(!charmsPage_.Visible());
    backgroundPress_ = 0;
    keepOpen_ = false;
}

// A focus left on the other page moves to the first button of this one.
void BarWindow::ShowPage(bool charms) {
    tilesPage_.SetVisible(!charms);
    charmsPage_.SetVisible(charms);
    if (focus_ && IsCharm(*focus_) != charms) MoveFocus(charms ? FirstCharm : 0);
}

void BarWindow::RunAction(int index) {
    if (index >= 0 && index < TileCount) {
        OpenTileFolder(index);
    } else if (IsCharm(index)) {
        const CharmAction& action = CharmOf(index).action;
        if (action.kind == CharmAction::Screenshot) {
            capturePending_ = true;
        } else {
            (void)Services().shell.Open(&Native(), action.target);
        }
    }
    app_.CloseSettingsWindow();
    keepOpen_ = false;
    fadeOutTimer_.SetEnabled(true);
}

// A tile opens the folder, or the file dropped on it, that its line names in full, and nothing else:
// the shell would take a line that names nothing as a program's name, and run "Gone.exe" beside a
// folder "Gone" that has gone, or "Documents.exe" from the current folder for "Documents".
void BarWindow::OpenTileFolder(int tile) {
    const std::string& line = State().BarSettings.TileFolder[tile];
    if (IsFullyQualified(line) && Services().files.Attributes(line)) {
        (void)Services().shell.OpenItem(&Native(), line);
        return;
    }
    Services().dialogs.Message(&Native(), State().InterfaceTexts().Format(TextId::TileFolderMissing, {line}),
                               ProgramName, MessageIcon::Warning);
}

void BarWindow::OpenSettingsWindow() {
    app_.OpenSettingsWindow();
    fadeOutTimer_.SetEnabled(true);
}

void BarWindow::FadeOutBehindSettings() {
    fadeInTimer_.SetEnabled(false);
    fadeOutTimer_.SetEnabled(true);
}

}  // namespace tav
