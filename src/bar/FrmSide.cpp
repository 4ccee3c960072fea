#include "bar/FrmSide.h"

#include "bar/BarLook.h"
#include "clock/FrmDate.h"
#include "settings/BarSettings.h"
#include "settings/Defaults.h"
#include "settings/IconFonts.h"
#include "settings/SettingsFile.h"
#include "startup/Restart.h"
#include "ui/WindowOpacity.h"

namespace tav {

namespace {

using namespace bar;

constexpr Color CaptionGrey = Rgb(180, 180, 180);
constexpr Color TileCaptionGrey = Rgb(160, 160, 160);
constexpr unsigned TrayIconId = 1;
constexpr const char* TrayTip = "Abrir/Restaurar";
constexpr const char* LogoFont = "Pictaro it";

const FontSpec CaptionFont{"Segoe UI", 11.25};

constexpr double GlyphPoints = 38.25;

void MakeHighlight(Shape& shape, Color color) {
    shape.SetFillColor(color);
    shape.SetBorderColor(color);
    shape.SetSolidFill(true);
    shape.SetDrawMode(Rop2::MergePen);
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

FrmSide::FrmSide(Application& app)
    : Form(app.Services(), "Tavolin", true, true),
      tmrMouse(app.Services().timers, 100, true),
      tmrWait(app.Services().timers, 0, true),
      tmrCharm(app.Services().timers, 10, true),
      tmrOpen(app.Services().timers, 10, false),
      tmrQuit(app.Services().timers, 10, false),
      tmrEnd(app.Services().timers, 1000, false),
      tmrShot(app.Services().timers, 100, false),
      app_(app),
      shots_(app.Services()) {
    Move(0, -375, 4125, 11520);
    frmeBack.Move(0, 0, 4125, 11520);
    frmeBar.Move(0, 240, 1815, 10500);
    frmeBar.SetVisible(false);
    frmeCharm.Move(1920, 240, 1815, 7500);
    BuildTiles();
    BuildCharms();
    Usuario.SetVisible(false);
    tmrEnd.OnTick = [this] { Quit(); };
    tmrShot.OnTick = [this] { TakePendingShot(); };
    WireWatcher();
    WireButtons();
}

FrmSide::~FrmSide() { RemoveTrayIcon(); }

void FrmSide::BuildTiles() {
    for (int i = 0; i < TileCount; ++i) {
        Frame& tile = frmeIcon.Add(frmeBar);
        tile.Move(0, CellHeight * i, 1695, CellHeight);
        Label& glyph = lblButton.Add(tile);
        glyph.Move(0, 120, ButtonWidth, 1380);
        glyph.SetFont(FirstIconFont(GlyphPoints));
        glyph.SetForeColor(0x00FFFFFF);
        glyph.SetAlignment(TextAlign::Center);
        Label& strip = lblRe.Add(tile);
        strip.Move(0, 0, ButtonWidth, 120);
        MakeCaption(Labels.Add(tile), i == 1 ? 960 : 940, "", TileCaptionGrey);
        Shape& shape = shpButton.Add(tile);
        shape.Move(0, i == 0 ? 120 : 0, ButtonWidth, CellHeight);
        MakeHighlight(shape, TileShapeColor);
    }
}

void FrmSide::BuildCharms() {
    imgSide.Move(0, 0, ButtonWidth, 7500);
    struct Charm {
        int top, height, captionTop;
        const char* caption;
    };
    const Charm charms[] = {{0, 1500, 950, "Buscar"},
                            {1500, 1500, 2440, "Compartir"},
                            {3180, 1320, 3950, "Inicio"},
                            {4500, 1500, 5440, "Dispositivos"},
                            {6000, 1500, 6950, "Configuración"}};
    for (const Charm& charm : charms) {
        Label& area = lblButton.Add(frmeCharm);
        area.Move(0, charm.top, ButtonWidth, charm.height);
        area.SetBackStyle(BackStyle::Transparent);
    }
    Label& startStrip = lblButton.Add(frmeCharm);
    startStrip.Move(0, 3000, ButtonWidth, 180);
    startStrip.SetBackStyle(BackStyle::Transparent);
    for (Label* logo : {&lblButton[StartCharm], &startStrip}) {
        logo->SetFont({LogoFont, 33.75, false, true});
        logo->SetAlignment(TextAlign::Center);
    }
    lblButton[StartCharm].SetCaption("c");
    for (const Charm& charm : charms) MakeCaption(Labels.Add(frmeCharm), charm.captionTop, charm.caption, CaptionGrey);
    for (int c = 0; c < 5; ++c) {
        Shape& shape = shpButton.Add(frmeCharm);
        shape.Move(0, CellHeight * c, ButtonWidth, CellHeight);
        MakeHighlight(shape, CharmShapeColor);
    }
}

void FrmSide::Load() {
    Platform& os = Services();
    ApplyEarlyDefaults(State());
    eLoad_Names();
    AddTrayIcon();
    // The first reading gives the tile count and the rest time that the layout below uses.
    eLoad();
    const int screenHeight = os.windows.ScreenSize().height * TwipsPerPixel;
    State().SmallScreen = 0;
    if (screenHeight < 10500) {
        State().SmallScreen = 1;
        if (State().BarSettings.ElementCount > 4) State().BarSettings.ElementCount = 4;
    }
    SetHeight(screenHeight);
    frmeBar.SetHeight(CellHeight * (State().BarSettings.ElementCount + 1));
    frmeBar.SetTop(screenHeight / 2 - frmeBar.Height() / 2 + 190);
    frmeCharm.SetTop(screenHeight / 2 - frmeCharm.Height() / 2 + 190);
    SetTop(Top() + 360);
    SetHeight(Height() + 600);
    frmeBack.SetTop(0);
    frmeBack.SetHeight(Height());
    frmeBar.SetWidth(ButtonWidth);
    State().BarBackColor = Rgb(17, 17, 17);
    State().ScreenWidth = static_cast<float>(os.windows.ScreenSize().width * TwipsPerPixel);
    State().ScreenHeight = static_cast<float>(screenHeight);
    SetBackColor(State().BarBackColor);
    for (Frame* frame : {&frmeBar, &frmeBack, &frmeCharm}) frame->SetBackColor(State().BarBackColor);
    for (int i = 0; i <= SettingsCharm; ++i) lblButton[i].SetBackColor(State().BarBackColor);
    for (Label& strip : lblRe) strip.SetBackColor(State().BarBackColor);
    const int speed = State().BarSettings.OpenSpeed;
    tmrWait.SetInterval(speed > 5000 ? 600 : speed < 101 ? 10 : static_cast<unsigned>(speed - 100));
    // The default captions and folders name the user, and the second reading lets every value the file
    // holds win over them, while the layout keeps what the first reading gave.
    Usuario.SetCaption(os.system.UserName().value_or(""));
    State().UserName = Usuario.Caption();
    ApplyTileAndColorDefaults(State());
    eConfig();
    eLoad();
    // The side is the second reading's; a right bar is placed by its designed width, before the
    // window narrows to its closed width.
    SetLeft(State().IsLeftBar() ? 0 : static_cast<int>(State().ScreenWidth) - Width());
    SetWidth(ClosedWidth);
    for (int i = 0; i < TileCount; ++i) lblButton[i].SetCaption(State().BarSettings.TileGlyph[i]);
    // Loads the clock panel, which places itself by the side and the screen width recorded above.
    SetWindowOpacity(app_.Date(), 1);
}

void FrmSide::eLoad_Names() {
    if (!State().IsEnglish()) return;
    const char* names[] = {"Search", "Share", "Start", "Devices", "Settings"};
    for (int c = 0; c < 5; ++c) Labels[FirstCharm + c].SetCaption(names[c]);
}

void FrmSide::eWinFont() {
    FontSpec font = lblButton[StartCharm].Font();
    font.face = LogoFont;
    lblButton[StartCharm].SetFont(font);
}

void FrmSide::eLoad() {
    eWinFont();
    if (ReadSettingsFile(Services().files, Services().locale, State()) != ReadOutcome::NoFile) eConfig();
}

void FrmSide::eConfig() {
    BarSettingsRecord& s = State().BarSettings;
    // The screen as it is now: the first reading of the file runs before the load records its size.
    const int screenHeight = Services().windows.ScreenSize().height * TwipsPerPixel;
    if (screenHeight < 9255 && s.ElementCount > 4) s.ElementCount = 4;
    for (int i = 0; i < TileCount; ++i) Labels[i].SetCaption(s.TileName[i]);
    for (int i = 0; i < TileCount; ++i) Labels[i].SetForeColor(TileCaptionGrey);
    for (int i = 0; i < TileCount; ++i) lblButton[i].SetForeColor(static_cast<Color>(s.TileColor[i]));
    lblButton[StartCharm].SetForeColor(static_cast<Color>(s.LogoColor));
    for (int i = 0; i < TileCount; ++i) lblButton[i].SetCaption(s.TileGlyph[i]);
    for (int i = 0; i < TileCount; ++i) lblButton[i].SetFont(IconFontFor(s.IconFontIndex, s.IconFontName, GlyphPoints));
    eWinFont();
}

void FrmSide::Resize() { Native().SetTopMost(); }

void FrmSide::AddTrayIcon() { (void)Services().tray.Add(Native(), TrayIconId, TrayTip); }

void FrmSide::RemoveTrayIcon() { (void)Services().tray.Delete(Native(), TrayIconId); }

void FrmSide::OnTrayMessage(unsigned mouseMessage) {
    if (mouseMessage == TrayLeftUp) OpenToStay();
    if (mouseMessage == TrayRightUp) Restart();
}

// A second start of the program asks for the bar, as the icon's left click does.
void FrmSide::OnOpenRequest() { OpenToStay(); }

// Explorer restarted and lost every notification-area icon.
void FrmSide::OnTrayRecreated() { AddTrayIcon(); }

void FrmSide::Restart() {
    RemoveTrayIcon();
    StartReplacement(Services(), Native());
    Services().process.Exit(0);
}

void FrmSide::Quit() {
    RemoveTrayIcon();
    Services().process.Exit(0);
}

}  // namespace tav
