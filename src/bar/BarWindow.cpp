#include "bar/BarWindow.h"

#include <cstddef>

#include "bar/BarLook.h"
#include "settings/BarSettings.h"
#include "settings/Defaults.h"
#include "settings/IconFonts.h"
#include "settings/SettingsFile.h"
#include "startup/Restart.h"

namespace tav {

namespace {

using namespace bar;

constexpr unsigned TrayIconId = 1;
constexpr unsigned TrayRetryMs = 1000;
constexpr const char* LogoFont = "Pictaro it";

const FontSpec CaptionFont{"Segoe UI", 11.25};

constexpr double GlyphPoints = 38.25;

// A screen lower than SmallScreenHeight twips is small: it shows five tiles at most and the settings
// window does not change their number. Below FiveTilesHeight every application of the settings keeps
// the count at five tiles.
constexpr int SmallScreenHeight = 10500;
constexpr int FiveTilesHeight = 9255;
constexpr int FiveTiles = 4;  // as ElementCount counts them
// The window is designed a little above the screen; the load moves it to one pixel above.
constexpr int DesignTop = -375;
constexpr int LaidOutTop = DesignTop + 360;

bool IsSmall(int screenHeight) { return screenHeight < SmallScreenHeight; }

void LimitTileCount(BarSettingsRecord& s, int screenHeight, int belowHeight) {
    if (screenHeight < belowHeight && s.ElementCount > FiveTiles) s.ElementCount = FiveTiles;
}

void MakeHighlight(Shape& shape, Color color) {
    shape.SetFillColor(color);
    shape.SetBorderColor(color);
    shape.SetSolidFill(true);
    shape.SetDrawMode(Rop2::MergePen);
    shape.SetVisible(false);
}

// Inside the button's 1500-twip cell that starts at `top`.
void MakeFocusMark(Shape& shape, int top) {
    shape.Move(FocusMarkInset, top + FocusMarkInset, ButtonWidth - 2 * FocusMarkInset, CellHeight - 2 * FocusMarkInset);
    shape.SetBorderColor(FocusMarkColor);
    shape.SetBorderWidth(FocusMarkWidth);
    shape.SetVisible(false);
}

// Around the tile's cell, shown in high contrast where the merged highlight would not show.
void MakeHoverFrame(Shape& shape) {
    shape.Move(0, 0, ButtonWidth, CellHeight);
    shape.SetBorderWidth(FocusMarkWidth);
    shape.SetVisible(false);
}

void MakeCaption(Label& label, int top, const std::string& text, Color color) {
    label.Move(0, top, ButtonWidth, 375);
    label.SetCaption(text);
    label.SetFont(CaptionFont);
    label.SetAlignment(TextAlign::Center);
    label.SetBackStyle(BackStyle::Transparent);
    label.SetForeColor(color);
}

}  // namespace

BarWindow::BarWindow(Application& app)
    : Form(app.Services(), ProgramName, true, true),
      watchTimer_(app.Services().timers, 100, false),
      restTimer_(app.Services().timers, 0, false),
      slideTimer_(app.Services().timers, 10, false),
      fadeInTimer_(app.Services().timers, 10, false),
      fadeOutTimer_(app.Services().timers, 10, false),
      holdToQuitTimer_(app.Services().timers, 1000, false),
      screenshotTimer_(app.Services().timers, 100, false),
      sessionWatchTimer_(app.Services().timers, 10000, false),
      trayRetryTimer_(app.Services().timers, TrayRetryMs, false),
      app_(app),
      shots_(app.Services(), app.State().InterfaceTexts()) {
    background_.Move(0, 0, 4125, 11520);
    tilesPage_.Move(0, 240, 1815, 10500);
    tilesPage_.SetVisible(false);
    charmsPage_.Move(1920, 240, 1815, CharmsPageHeight);
    BuildTiles();
    BuildCharms();
    userName_.SetVisible(false);
    holdToQuitTimer_.OnTick = [this] { Quit(); };
    screenshotTimer_.OnTick = [this] { TakePendingShot(); };
    trayRetryTimer_.OnTick = [this] { AddTrayIconAfresh(); };
    WireWatcher();
    WireButtons();
}

BarWindow::~BarWindow() {
    if (started_) RemoveTrayIcon();
}

void BarWindow::BuildTiles() {
    for (int i = 0; i < TileCount; ++i) {
        Frame& tile = tiles_.Add(tilesPage_);
        tile.Move(0, CellHeight * i, 1695, CellHeight);
        Label& glyph = glyphs_.Add(tile);
        glyph.Move(0, 120, ButtonWidth, 1380);
        glyph.SetFont(FirstIconFont(GlyphPoints));
        glyph.SetForeColor(0x00FFFFFF);
        glyph.SetAlignment(TextAlign::Center);
        Label& strip = topStrips_.Add(tile);
        strip.Move(0, 0, ButtonWidth, 120);
        MakeCaption(captions_.Add(tile), i == 1 ? 960 : 940, "", TileCaptionGrey);
        Shape& shape = highlights_.Add(tile);
        shape.Move(0, i == 0 ? 120 : 0, ButtonWidth, CellHeight);
        MakeHighlight(shape, TileShapeColor);
        MakeFocusMark(focusMarks_.Add(tile), 0);
        MakeHoverFrame(hoverFrames_.Add(tile));
    }
}

// Each charm in its cell, in the order of the charm table.
void BarWindow::BuildCharms() {
    charmStrip_.Move(0, 0, ButtonWidth, CharmsPageHeight);
    for (int c = FirstCharm; c <= LastCharm; ++c) {
        Label& area = glyphs_.Add(charmsPage_);
        area.Move(0, CellTopOf(c) + CharmOf(c).place.top, ButtonWidth, CharmOf(c).place.height);
        area.SetBackStyle(BackStyle::Transparent);
    }
    Label& startStrip = glyphs_.Add(charmsPage_);
    startStrip.Move(0, CellTopOf(StartCharm), ButtonWidth, CharmOf(StartCharm).place.top);
    startStrip.SetBackStyle(BackStyle::Transparent);
    for (Label* logo : {&glyphs_[StartCharm], &startStrip}) {
        logo->SetFont({LogoFont, 33.75, false, true});
        logo->SetAlignment(TextAlign::Center);
    }
    glyphs_[StartCharm].SetCaption("c");
    for (int c = FirstCharm; c <= LastCharm; ++c) {
        MakeCaption(captions_.Add(charmsPage_), CellTopOf(c) + CharmOf(c).place.captionTop,
                    State().Text(CharmOf(c).caption), CaptionGrey);
    }
    for (int c = FirstCharm; c <= LastCharm; ++c) {
        Shape& shape = highlights_.Add(charmsPage_);
        shape.Move(0, CellTopOf(c), ButtonWidth, CellHeight);
        MakeHighlight(shape, CharmShapeColor);
    }
    for (int c = FirstCharm; c <= LastCharm; ++c) MakeFocusMark(focusMarks_.Add(charmsPage_), CellTopOf(c));
}

void BarWindow::Load() {
    while (LoadStep()) {
    }
    Start();
}

// The settings file is read once and its values set twice. The first time gives the tile count and
// the rest time that the layout and the rest timer take; the defaults that name the user come after
// them, and the second time lets every value the file holds win over those defaults while the layout
// keeps what the first time gave. The bar then closes on the side the second time set. The bar loads
// on the monitor under the pointer and moves to another one when it opens there; the clock panel
// loads when the bar opens.
bool BarWindow::LoadStep() {
    switch (loadStep_++) {
        case 0:
            Move(0, DesignTop, 4125, 11520);
            return true;
        case 1:
            StandOn(HomeMonitor());
            monitorsSeen_ = app_.Monitors().Changes();
            ApplyEarlyDefaults(State());
            if (const auto bytes = FindSettingsFile(Services().files)) {
                settingsFile_ = ReadSettingsContent(*bytes, Services().locale);
            }
            ReadSettingsFile();
            MarkSmallScreen();
            return true;
        case 2:
            LayOutForScreen();
            RecordScreen();
            PaintBackground();
            TimeCornerRest();
            ApplyUserDefaults();
            ApplySettings();
            ReadSettingsFile();
            settingsFile_.reset();
            return true;
        case 3:
            PlaceClosedOnEdge();
            return true;
        case 4:
            // The notification icon comes when the bar starts; what adding it needs can load now.
            Services().tray.Prepare();
            return false;
        default:
            return false;
    }
}

// The hot key comes before the icon, whose tip tells whether the keys were free.
void BarWindow::Start() {
    if (started_) return;
    started_ = true;
    RegisterOpenKey();
    AddTrayIcon();
    for (Timer* timer : {&watchTimer_, &restTimer_, &slideTimer_}) timer->SetEnabled(true);
    WatchSession();
}

// The notification area lies on the primary monitor's taskbar. At sign-in it may refuse the icon while
// Explorer is still starting, and no TaskbarCreated need follow: the add is tried again until it takes.
void BarWindow::AddTrayIcon() {
    Tray& tray = Services().tray;
    const int dpi = app_.Monitors().Primary().dpi;
    const bool added = tray.Add(Native(), TrayIconId, TrayTipText(), dpi);
    trayRetryTimer_.SetEnabled(!added);
    if (!added) return;
    trayDpi_ = dpi;
    traySelections_ = tray.ReportSelections(Native(), TrayIconId);
}

// A new scale on the primary monitor is the notification area's too.
void BarWindow::RescaleTrayIcon() {
    const int dpi = app_.Monitors().Primary().dpi;
    if (trayDpi_ == 0 || dpi == trayDpi_) return;
    if (Services().tray.Rescale(Native(), TrayIconId, dpi)) trayDpi_ = dpi;
}

// The icon's tip tells, once and without a box, that the bar's hot key belongs to another program, or
// that it could not take the keyboard for the bar just now.
std::string BarWindow::TrayTipText() const {
    const std::string tip = State().Text(TextId::TrayTip);
    if (!openKeyRegistered_) return tip + "\n" + State().Text(TextId::HotKeyTaken);
    if (keyboardAwaited_) return tip + "\n" + State().Text(TextId::KeyboardRefused);
    return tip;
}

void BarWindow::ShowTrayTip() { (void)Services().tray.SetTip(Native(), TrayIconId, TrayTipText()); }

// Takes what the settings file holds and, when there is one, shows it.
void BarWindow::ReadSettingsFile() {
    ShowLogoFont();
    if (!settingsFile_) return;
    (void)TakeSettings(*settingsFile_, State().WindowsVersion, State().BarSettings);
    ApplySettings();
}

void BarWindow::MarkSmallScreen() {
    State().SmallScreen = IsSmall(ScreenHeightTw()) ? 1 : 0;
    LimitTileCount(State().BarSettings, ScreenHeightTw(), SmallScreenHeight);
}

// From just above the work area down to its bottom, which a taskbar below does not cross, with the
// tiles and the charms around its middle. A small screen shows five tiles at most.
void BarWindow::LayOutForScreen() {
    const int screenHeight = ScreenHeightTw();
    const int count = State().BarSettings.ElementCount;
    const int shown = State().IsSmallScreen() && count > FiveTiles ? FiveTiles : count;
    Move(Left(), LaidOutTop, Width(), screenHeight - LaidOutTop);
    tilesPage_.SetHeight(CellHeight * (shown + 1));
    tilesPage_.SetTop(screenHeight / 2 - tilesPage_.Height() / 2 + 190);
    charmsPage_.SetTop(screenHeight / 2 - charmsPage_.Height() / 2 + 190);
    background_.SetTop(0);
    background_.SetHeight(Height());
    tilesPage_.SetWidth(ButtonWidth);
}

// The screen the edge watcher, the clock panel and the settings window work on while the bar stands
// on this monitor.
void BarWindow::RecordScreen() {
    State().ScreenWidth = static_cast<float>(ScreenWidthTw());
    State().ScreenHeight = static_cast<float>(ScreenHeightTw());
    State().BarMonitor = Screen();
}

// The closed bar moves to the monitor it is to open on and lays itself out for that monitor's size and
// scale. The count of tiles saved stays as it is, so that the bar shows them all again on a taller one.
void BarWindow::MoveToMonitor(const Monitor& monitor) {
    if (monitor == State().BarMonitor) return;
    StandOn(monitor);
    State().SmallScreen = IsSmall(ScreenHeightTw()) ? 1 : 0;
    LayOutForScreen();
    RecordScreen();
    StandOnEdge();
    // Hidden with the closed bar; it loads again beside the bar when the bar opens.
    if (app_.LoadedClock() != nullptr) app_.UnloadClock();
}

// The monitor under the pointer, else (on none, or unread) the primary one.
const Monitor& BarWindow::HomeMonitor() {
    MonitorList& monitors = app_.Monitors();
    const std::optional<PointPx> p = Services().input.CursorPos();
    const Monitor* under = p ? monitors.At(*p) : nullptr;
    return under ? *under : monitors.Primary();
}

// A change of the monitor the bar stands on (a new resolution, a moved taskbar, the monitor gone) ends
// the layout made for it: an open bar closes, and so does the settings window, which has saved every
// change already. The closed bar moves to what became of its monitor, or home when it has gone; one that
// is still closing moves when it next opens.
void BarWindow::FollowMonitors() {
    MonitorList& monitors = app_.Monitors();
    if (monitors.Changes() == monitorsSeen_) return;
    monitorsSeen_ = monitors.Changes();
    const Monitor& laidOutFor = State().BarMonitor;
    const std::optional<Monitor> successor = monitors.Successor(laidOutFor);
    if (successor == laidOutFor) return;
    if (app_.Settings() != nullptr) app_.CloseSettingsWindow();
    if (IsClosed()) {
        MoveToMonitor(successor ? *successor : HomeMonitor());
        return;
    }
    StartClosing();
}

// A bar still loading lays itself out for the monitors as they are; from the start on, the watcher
// follows what changed since.
void BarWindow::DisplayChanged() {
    app_.Monitors().Refresh();
    if (!started_) return;
    FollowMonitors();
    RescaleTrayIcon();
}

// The bar lives as long as the program: it keeps the setting for every window.
void BarWindow::OnSystemSettingChanged() { State().Animations = Services().desktop.ShowsAnimations(); }

// A new display scale changes the monitor's size in twips: the layout made for it ends as it does for
// any other change of the monitor.
void BarWindow::DpiChanged() { DisplayChanged(); }

void BarWindow::SystemColoursChanged() { app_.FollowSystemColours(); }

// The look follows high contrast from the load on.
void BarWindow::PaintBackground() {
    State().HighContrast = Services().desktop.HighContrastColours();
    PaintColours();
}

// The clock panel takes the background from it.
void BarWindow::PaintColours() {
    const BarColours colours = Colours();
    State().BarBackColor = colours.back;
    SetBackColor(colours.back);
    for (Frame* frame : {&tilesPage_, &background_, &charmsPage_}) frame->SetBackColor(colours.back);
    for (int i = 0; i < ButtonCount; ++i) {
        const bool tile = i < TileCount;
        captions_[i].SetForeColor(tile ? colours.tileCaption : colours.charmCaption);
        Shape& shape = highlights_[i];
        shape.SetFillColor(tile ? colours.tileShape : colours.charmShape);
        shape.SetBorderColor(tile ? colours.tileShape : colours.charmShape);
        if (!tile) {
            const bool framed = colours.hoverFrame.has_value();
            shape.SetSolidFill(!framed);
            shape.SetDrawMode(framed ? Rop2::CopyPen : Rop2::MergePen);
            shape.SetBorderWidth(framed ? FocusMarkWidth : 1);
        }
        focusMarks_[i].SetBorderColor(colours.focusMark);
        if (tile) hoverFrames_[i].SetBorderColor(colours.hoverFrame.value_or(colours.back));
        ShowLook(i, looks_[static_cast<std::size_t>(i)]);
    }
    charmStrip_.SetColours(colours.charmPictures);
    const BarSettingsRecord& s = State().BarSettings;
    for (int i = 0; i < TileCount; ++i) ShowTileColour(i, static_cast<Color>(s.TileColor[i]));
    ShowLogoColour(static_cast<Color>(s.LogoColor));
}

BarColours BarWindow::Colours() const { return BarColoursFor(State().HighContrast); }

void BarWindow::TimeCornerRest() {
    const int speed = State().BarSettings.OpenSpeed;
    restTimer_.SetInterval(speed > 5000 ? 600 : speed < 101 ? 10 : static_cast<unsigned>(speed - 100));
}

// The default captions and folders name the user.
void BarWindow::ApplyUserDefaults() {
    userName_.SetCaption(Services().system.UserName().value_or(""));
    State().UserName = userName_.Caption();
    for (int i = 0; i < UserFolderCount; ++i) {
        State().FolderNames[i] = Services().system.FolderDisplayName(static_cast<UserFolder>(i)).value_or("");
    }
    ApplyTileAndColorDefaults(State());
}

// A right bar is placed by its designed width, before the window narrows to its closed width.
void BarWindow::PlaceClosedOnEdge() {
    StandOnEdge();
    SetWidth(ClosedWidth);
}

void BarWindow::ApplySettings() {
    FitTileCountToScreen();
    ShowTiles();
    ShowLogoColour(static_cast<Color>(State().BarSettings.LogoColor));
    ShowLogoFont();
}

// The screen as it is now: the first reading of the file runs before the load records its size.
void BarWindow::FitTileCountToScreen() { LimitTileCount(State().BarSettings, ScreenHeightTw(), FiveTilesHeight); }

void BarWindow::ShowTiles() {
    const BarSettingsRecord& s = State().BarSettings;
    const FontSpec font = IconFontFor(s.IconFontIndex, s.IconFontName, GlyphPoints);
    for (int i = 0; i < TileCount; ++i) {
        ShowTileName(i, s.TileName[i]);
        captions_[i].SetForeColor(Colours().tileCaption);
        ShowTileColour(i, static_cast<Color>(s.TileColor[i]));
        ShowTileGlyph(i, s.TileGlyph[i]);
        glyphs_[i].SetFont(font);
    }
}

void BarWindow::ShowLogoFont() {
    FontSpec font = glyphs_[StartCharm].Font();
    font.face = LogoFont;
    glyphs_[StartCharm].SetFont(font);
}

void BarWindow::ShowTileName(int tile, const std::string& name) { captions_[tile].SetCaption(name); }

void BarWindow::ShowTileGlyph(int tile, const std::string& glyph) { glyphs_[tile].SetCaption(glyph); }

void BarWindow::ShowTileColour(int tile, Color colour) { glyphs_[tile].SetForeColor(Colours().ink.value_or(colour)); }

void BarWindow::ShowIconFont(const FontSpec& font) {
    for (int i = 0; i < TileCount; ++i) glyphs_[i].SetFont(InFaceOf(glyphs_[i].Font(), font));
}

void BarWindow::ShowLogoColour(Color colour) { glyphs_[StartCharm].SetForeColor(Colours().ink.value_or(colour)); }

void BarWindow::StandOnEdge() { SetLeft(State().IsLeftBar() ? 0 : static_cast<int>(State().ScreenWidth) - Width()); }

bool BarWindow::IsClosed() const { return Width() == ClosedWidth; }

void BarWindow::Resize() { Native().SetTopMost(); }

void BarWindow::RemoveTrayIcon() {
    trayDpi_ = 0;
    (void)Services().tray.Delete(Native(), TrayIconId);
}

// A click, Enter or Space on the icon opens the bar; a right click, Shift+F10 or the menu key shows the
// icon's menu. The mouse's own messages come before the selections they make, and alone from a shell
// that keeps the old way, which also reports the keys as a right click.
void BarWindow::OnTrayMessage(unsigned message) {
    const bool select = traySelections_ ? message == TraySelect || message == TrayKeySelect : message == TrayLeftUp;
    const bool menu = traySelections_ ? message == TrayContextMenu : message == TrayRightUp;
    if (select) OpenToStay();
    if (menu) ShowTrayMenu();
}

// Its first item does what the icon's click does. No timer runs while the menu is up, so the bar
// stays as it was until the user has chosen.
void BarWindow::ShowTrayMenu() {
    enum Item : std::size_t { OpenItem, SettingsItem, RestartItem, QuitItem };
    const std::vector<std::string> items = {State().Text(TextId::TrayMenuOpen), State().Text(TextId::TrayMenuSettings),
                                            State().Text(TextId::TrayMenuRestart), State().Text(TextId::TrayMenuQuit)};
    const std::optional<std::size_t> chosen = Services().tray.ShowMenu(Native(), TrayIconId, items, OpenItem);
    if (!chosen) return;
    switch (*chosen) {
        case OpenItem: OpenToStay(); break;
        case SettingsItem: OpenSettingsWindow(); break;
        case RestartItem: Restart(); break;
        case QuitItem: Quit(); break;
        default: break;
    }
}

// A second start of the program asks for the bar, as the icon's left click does; while the bar loads
// behind the start-up screen, the screen answers.
void BarWindow::OnOpenRequest() {
    if (started_) OpenToStay();
}

// Explorer restarted and lost every notification-area icon. The same broadcast also comes without a
// restart, and then the icon is still there and would refuse the add: it is put in afresh.
void BarWindow::OnTrayRecreated() {
    if (started_) AddTrayIconAfresh();
}

// So is an icon tried again: a busy notification area may have taken it although it answered with a
// failure.
void BarWindow::AddTrayIconAfresh() {
    RemoveTrayIcon();
    AddTrayIcon();
}

// A new copy that does not start leaves this one running, with its icon.
void BarWindow::Restart() {
    if (!StartReplacement(Services(), State(), Native())) return;
    RemoveTrayIcon();
    Services().process.Exit(0);
}

void BarWindow::Quit() {
    RemoveTrayIcon();
    Services().process.Exit(0);
}

}  // namespace tav
