#include "config/SettingsWindow.h"

#include <algorithm>
#include <string>
#include <vector>

#include "bar/BarWindow.h"
#include "config/ConfigLook.h"
#include "settings/IconFonts.h"
#include "settings/SettingsFile.h"

namespace tav {

namespace {

using namespace config;

// The font list: the symbol fonts, then the entry that asks for a font by name.
std::vector<std::string> FontEntries(const std::string& other) {
    std::vector<std::string> entries(SymbolIconFonts.begin(), SymbolIconFonts.end());
    entries.emplace_back(other);
    return entries;
}

void MakeButton(Label& label, int left, int top, int width, const std::string& caption, double points) {
    label.Move(left, top, width, 375);
    label.SetCaption(caption);
    label.SetFont(SegoeUi(points));
    label.SetAlignment(TextAlign::Center);
    label.SetBackStyle(BackStyle::Transparent);
    label.SetBackColor(White);
    label.SetForeColor(White);
}

void MakeBox(TextBox& box, int left, int top, int width, int height) {
    box.Move(left, top, width, height);
    box.SetFont(SegoeUi(12.75));
    box.SetForeColor(White);
    box.SetBackColor(DesignBackColor);
}

}  // namespace

SettingsWindow::SettingsWindow(Application& app)
    : Form(app.Services(), Title, true),
      tmrOpen(app.Services().timers, 10, true),
      tmrMove(app.Services().timers, 10, true),
      tmrMouse(app.Services().timers, 10, true),
      tmrTip(app.Services().timers, 20, true),
      app_(app) {
    Move(0, -375, OpenWidth, 11520);
    SetBackColor(DesignBackColor);
    lblTitle.Move(600, 360, 2895, 615);
    lblTitle.SetCaption(Text(TextId::SettingsTitle));
    lblTitle.SetFont(SegoeUi(20.25));
    lblTitle.SetBackStyle(BackStyle::Transparent);
    lblTitle.SetForeColor(White);
    frmeBig1.Move(Big1Left, 1320, 4455, 5775);
    frmeBig2.Move(Big2Left, 7320, 4935, 3015);
    frmeBig3.Move(Big3Left, 10560, 3975, 375);
    for (Frame* frame : {&frmeBig1, &frmeBig2, &frmeBig3}) frame->SetBackColor(DesignBackColor);
    lnSide.SetPoints(0, 0, 0, 11520);
    BuildRows();
    BuildColourBar();
    BuildOptions();
    BuildPopups();
    BuildPower();
    WireOpening();
    WireOptions();
    WireFontChoice();
    WireBackup();
    WirePower();
    WireTiles();
    WireColourBar();
}

SettingsWindow::~SettingsWindow() = default;

void SettingsWindow::BuildRows() {
    for (int i = 0; i < TileCount; ++i) {
        const int top = RowPitch * i;
        MakeBorder(shpRow[i], 0, top, 3975, RowHeight);
        lnRow[4 * i].SetPoints(0, top + 360, 3960, top + 360);
        int line = 4 * i;
        for (const int x : {360, 3240, 3600}) lnRow[++line].SetPoints(x, top, x, top + 360);
        TextBox& glyph = lblFolder[i];
        glyph.Move(10, top + 10, 345, 345);
        glyph.SetBackColor(GlyphBoxColor);
        glyph.SetMaxLength(1);
        glyph.SetFont(FirstIconFont(12.75));
        TextBox& name = txtNombre[i];
        MakeBox(name, 420, top + 10, 2825, 345);
        name.SetMaxLength(i == 0 ? 14 : 12);
        CheckBox& check = Check[i];
        check.Move(3330, top + 60, 255, 255);
        check.SetBackColor(DesignBackColor);
        MakeButton(lblResp[i], 3600, top, 375, Text(TextId::BackupButton), 12.75);
        MakeBox(txtCarpeta[i], 70, top + 370, 3890, 345);
    }
    for (Line& line : lnRow) line.SetBorderColor(White);
    frmeColor2.Move(0, 360, 3975, 375);
    frmeColor2.SetBackColor(DesignBackColor);
    frmeColor2.SetVisible(false);
    struct Button {
        int left, width;
        std::string caption;
    };
    const Button buttons[] = {{1260, 915, Text(TextId::AllColourButton)},
                              {360, 915, Text(TextId::OnlyColourButton)},
                              {3060, 915, Text(TextId::WindowColourButton)},
                              {0, 375, "+"},
                              {2160, 915, Text(TextId::LogoColourButton)}};
    for (std::size_t n = 0; n < lblColor.size(); ++n) {
        MakeButton(lblColor[n], buttons[n].left, 0, buttons[n].width, buttons[n].caption, 12);
    }
}

void SettingsWindow::BuildOptions() {
    Line1.SetPoints(480, 0, 4440, 0);
    struct Option {
        int left, top, width;
        std::string caption;  // none: the option shows its setting, from the load on
    };
    const Option options[] = {{480, 360, 1935, Text(TextId::IconsOption)}, {2520, 360, 1935, Text(TextId::FontOption)},
                              {480, 840, 1935, ""},                        {2520, 840, 1935, ""},
                              {480, 1320, 1935, ""},                       {2520, 1320, 1935, ""},
                              {480, 1800, 1935, ""},                       {2520, 1800, 1935, ""},
                              {480, 1320, 375, "-"},                       {2040, 1320, 375, "+"},
                              {480, 1800, 375, "-"},                       {2040, 1800, 375, "+"}};
    for (std::size_t i = 0; i < Label.size(); ++i) {
        const Option& o = options[i];
        MakeBorder(shpLabel[i], o.left, o.top, o.width, 375);
        MakeButton(Label[i], o.left, o.top, o.width, o.caption, 12.75);
    }
    lblTip.Move(480, 2280, 3975, 375);
    lblTip.SetCaption(Text(TextId::DescriptionLine));
    lblTip.SetFont(SegoeUi(12.75));
    lblTip.SetAlignment(TextAlign::Center);
    lblTip.SetForeColor(White);
    lblTip.SetBackColor(DesignBackColor);
}

void SettingsWindow::BuildPopups() {
    cboFont.Move(2520, 360, 1935, 375);
    cboFont.SetFont(SegoeUi(9.75));
    cboFont.SetItems(FontEntries(Text(TextId::OtherFont)));
    cboFont.SetVisible(false);
    frmeFont.Move(2520, 360, 2055, 375);
    frmeFont.SetBackColor(DesignBackColor);
    frmeFont.SetVisible(false);
    MakeBorder(shpFont, 0, 0, 1935, 375);
    MakeBox(txtFont, 60, 20, 1815, 345);
    List1.Move(480, 360, 3975, 2550);
    List1.SetForeColor(White);
    List1.SetBackColor(DesignBackColor);
    List1.SetFont(FirstIconFont(27.75));
    List1.SetColumns(5);
    List1.SetVisible(false);
    frmeOut.Move(4440, 360, 375, 435);
    frmeOut.SetBackColor(DesignBackColor);
    frmeOut.SetVisible(false);
    MakeBorder(shpOut, 0, 0, 375, 375);
    MakeButton(lblOut, 0, 0, 375, "x", 12.75);
    lblOut.SetToolTipText(Text(TextId::ClosePopupTip));
}

void SettingsWindow::BuildPower() {
    for (std::size_t i = 0; i < lblShut_down.size(); ++i) {
        const int left = 2040 * static_cast<int>(i);
        MakeBorder(shpShut_down[i], left, 0, 1935, 375);
        MakeButton(lblShut_down[i], left, 0, 1935, Text(i == 0 ? TextId::ShutDownButton : TextId::RestartButton), 12.75);
    }
}

// The window takes the bar's monitor and side first: every placement below depends on them. The edits are disarmed
// before the rows are filled, so that filling them saves nothing through the tile editor; the rows
// are filled before the icon font is chosen, because that choice saves them (the one save the
// opening makes); the speed is held in its range only after that save, so the file written now
// keeps the speed as it was read. The system controls are placed and shown once, at the end.
void SettingsWindow::Load() {
    const ChildMoveBatch together(*this);
    StandOn(State().BarMonitor);
    leftEdge_ = State().IsLeftBar();
    DisarmEdits();
    PlaceFramesBeside();
    SetWidth(StartWidth);
    if (BarWindow* bar = app_.Bar()) bar->FadeOutBehindSettings();
    ApplySavedTheme();
    FitToScreen();
    SetPressedLooks();
    FillRows();
    ChooseSavedFont();
    eSize();
    HoldSpeedInRange();
    LockCountOnSmallScreen();
    ShowOptions();
}

void SettingsWindow::DisarmEdits() { NameEditArmed = FolderEditArmed = GlyphEditArmed = false; }

// Beside their places on the bar's side; on the left the option grid starts a step further out and
// makes it up at the end of the slide.
void SettingsWindow::PlaceFramesBeside() {
    frmeBig1.SetLeft(leftEdge_ ? Big1Left - SlideDistance : Big1Left + SlideDistance);
    frmeBig2.SetLeft(leftEdge_ ? -SlideDistance : Big2Left + SlideDistance);
    frmeBig3.SetLeft(leftEdge_ ? Big3Left - SlideDistance : Big3Left + SlideDistance);
}

void SettingsWindow::ApplySavedTheme() {
    ThemeColor = static_cast<Color>(State().BarSettings.ConfigBackColor);
    eCChange();
}

// As tall as the screen and a little more, on the bar's edge, with the power buttons at the bottom.
void SettingsWindow::FitToScreen() {
    const int screenHeight = ScreenHeightTw();
    SetHeight(screenHeight);
    SetTop(Top() + 360);
    SetHeight(Height() + 600);
    frmeBig1.SetTop(1320);
    frmeBig2.SetTop(Height() - frmeBig2.Height() - 1200);
    frmeBig3.SetTop(screenHeight - 975);
    const int sideX = leftEdge_ ? 5160 : 0;
    lnSide.SetPoints(sideX, 0, sideX, Height());
    SetLeft(LeftFor(Width()));
}

// The colours these labels show while they are held.
void SettingsWindow::SetPressedLooks() {
    Label[ClockOption].SetBackColor(Rgb(10, 10, 10));
    lblColor[0].SetBackColor(Rgb(47, 24, 1));
    lblColor[1].SetBackColor(Rgb(78, 0, 0));
}

void SettingsWindow::FillRows() {
    const BarSettingsRecord& s = State().BarSettings;
    const FontSpec glyphFont = IconFontFor(s.IconFontIndex, s.IconFontName, 12.75);
    for (int i = 0; i < TileCount; ++i) {
        txtNombre[i].SetText(s.TileName[i]);
        lblFolder[i].SetForeColor(static_cast<Color>(s.TileColor[i]));
        txtCarpeta[i].SetText(s.TileFolder[i]);
        lblFolder[i].SetText(s.TileGlyph[i]);
        lblFolder[i].SetFont(glyphFont);
    }
    List1.SetFont(InFaceOf(List1.Font(), glyphFont));
}

// Selecting an entry raises nothing, so the choice runs here; it saves the file once.
void SettingsWindow::ChooseSavedFont() {
    const int saved = State().BarSettings.IconFontIndex;
    cboFont.SetListIndex(saved >= 0 && saved <= CustomIconFont ? saved : 0);
    FontChosen();
}

void SettingsWindow::HoldSpeedInRange() {
    State().BarSettings.OpenSpeed = std::clamp(State().BarSettings.OpenSpeed, 100, 1000);
}

void SettingsWindow::LockCountOnSmallScreen() {
    if (!State().IsSmallScreen()) return;
    Label[CountDown].SetEnabled(false);
    Label[CountUp].SetEnabled(false);
}

// On the right the outer edge stays on the screen's; on the left the window keeps its place.
int SettingsWindow::LeftFor(int width) const {
    return leftEdge_ ? Left() : static_cast<int>(State().ScreenWidth) - width;
}

void SettingsWindow::eExe() {
    BarSettingsRecord& s = State().BarSettings;
    for (int i = 0; i < TileCount; ++i) {
        s.TileName[i] = txtNombre[i].Text();
        s.TileColor[i] = static_cast<std::int32_t>(lblFolder[i].ForeColor());
        s.TileFolder[i] = txtCarpeta[i].Text();
        s.TileGlyph[i] = lblFolder[i].Text();
    }
    s.ConfigBackColor = static_cast<std::int32_t>(BackColor());
    s.IconFontName = List1.Font().face;
    SaveSettings(boxes_.Services(), State(), &Native());
}

void SettingsWindow::eSize() {
    const int count = State().BarSettings.ElementCount;
    for (int i = 0; i < TileCount; ++i) {
        const bool shown = i <= count;
        lblFolder[i].SetVisible(shown);
        txtNombre[i].SetVisible(shown);
        txtCarpeta[i].SetVisible(shown);
        lblResp[i].SetVisible(shown);
    }
    frmeBig1.SetHeight(RowHeight + RowPitch * count);
}

void SettingsWindow::eCChange() {
    SetBackColor(ThemeColor);
    for (Frame* frame : {&frmeColor1, &frmeColor2, &frmeBig1, &frmeBig2, &frmeBig3, &frmeOut, &frmeFont}) {
        frame->SetBackColor(ThemeColor);
    }
    txtFont.SetBackColor(ThemeColor);
    for (TextBox& field : txtRGB) field.SetBackColor(ThemeColor);
    lblTip.SetBackColor(ThemeColor);
    List1.SetBackColor(ThemeColor);
    for (int i = 0; i < TileCount; ++i) {
        txtNombre[i].SetBackColor(ThemeColor);
        txtCarpeta[i].SetBackColor(ThemeColor);
        Check[i].SetBackColor(ThemeColor);
    }
    eDivColor();
    Line1.SetBorderColor(Rgb(ThemeRed, ThemeGreen, ThemeBlue));
    lnSide.SetBorderColor(Rgb(std::max(ThemeRed - 50, 0), std::max(ThemeGreen - 50, 0), std::max(ThemeBlue - 50, 0)));
}

void SettingsWindow::eDivColor() {
    const ColorParts parts = SplitColor(ThemeColor);
    ThemeBlue = parts.blue;
    ThemeGreen = parts.green;
    ThemeRed = parts.red;
    for (int* part : {&ThemeBlue, &ThemeGreen, &ThemeRed}) *part += *part >= 226 ? -30 : 30;
}

void SettingsWindow::BackgroundMouseDown(int button) {
    if (button == RightButton) eAbout();
}

void SettingsWindow::BackgroundMouseMove() { ClearTip(); }

void SettingsWindow::ForgetClicks() {
    Services().input.ForgetLeftPress();
    clickHeld_ = false;
}

}  // namespace tav
