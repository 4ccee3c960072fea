#include "config/SettingsWindow.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "bar/BarWindow.h"
#include "config/ConfigLook.h"
#include "settings/IconFonts.h"
#include "settings/SettingsFile.h"

namespace tav {

namespace {

using namespace config;

// The accent lines' colour: each part of the window colour 30 further from its nearer end.
ColorParts AccentParts(Color windowColour) {
    ColorParts parts = SplitColor(windowColour);
    for (int* part : {&parts.blue, &parts.green, &parts.red}) *part += *part >= 226 ? -30 : 30;
    return parts;
}

}  // namespace

SettingsWindow::SettingsWindow(Application& app) : Form(app.Services(), Title, true), app_(app) {
    Move(0, -375, OpenWidth, 11520);
    SetBackColor(DesignBackColor);
    title_.Move(600, 360, 2895, 615);
    title_.SetCaption(Text(TextId::SettingsTitle));
    title_.SetFont(SegoeUi(20.25));
    title_.SetBackStyle(BackStyle::Transparent);
    title_.SetForeColor(White);
    rowsFrame_.Move(RowsFrameLeft, 1320, 4455, 5775);
    optionsFrame_.Move(OptionsFrameLeft, 7320, 4935, 3015);
    powerFrame_.Move(PowerFrameLeft, 10560, 3975, 375);
    for (Frame* frame : {&rowsFrame_, &optionsFrame_, &powerFrame_}) frame->SetBackColor(DesignBackColor);
    sideLine_.SetPoints(0, 0, 0, 11520);
    growTimer_.OnTick = [this] { GrowWidth(); };
    slideTimer_.OnTick = [this] { SlideIn(); };
    clickWatchTimer_.OnTick = [this] { WatchClicks(); };
    for (Control* background : {static_cast<Control*>(&rowsFrame_), static_cast<Control*>(&optionsFrame_),
                                static_cast<Control*>(&powerFrame_), static_cast<Control*>(&title_)}) {
        background->MouseDown = [this](const MouseArgs& e) { BackgroundMouseDown(e.button); };
        background->MouseMove = [this](const MouseArgs&) { description_.Clear(); };
    }
}

SettingsWindow::~SettingsWindow() = default;

// The window takes the bar's monitor and side first: every placement below depends on them. The edits are
// disarmed before the rows are filled, so that filling them saves nothing through the rows; the rows are
// filled, and whether Windows starts the program read from the system, before the icon font is chosen,
// because that choice saves them (the one save the opening makes); the speed is held in its range only
// after that save, so the file written now keeps the speed as it was read. The system controls are placed and shown once, at the end.
void SettingsWindow::Load() {
    const ChildMoveBatch together(*this);
    StandOn(State().BarMonitor);
    leftEdge_ = State().IsLeftBar();
    rows_.DisarmEdits();
    PlaceForOpening();
    if (BarWindow* bar = app_.Bar()) bar->FadeOutBehindSettings();
    ApplySavedColour();
    FitToScreen();
    FillRows();
    options_.ReadStartWithWindows();
    options_.ChooseSavedFont();
    ShowRowCount();
    HoldSpeedInRange();
    options_.LockCountOnSmallScreen();
    options_.ShowOptions();
}

// Narrow, with the frames beside their places on the bar's side, for the opening to grow and slide in;
// on the left the option grid starts a step further out and makes it up at the end of the slide.
// Until the slide ends the window draws its system controls itself: moving a picture costs a fraction
// of moving the controls, and none takes the keyboard or the mouse before it stands in its place.
// Without animations everything stands at its end at once, and the opening's first ticks end it.
void SettingsWindow::PlaceForOpening() {
    if (!State().Animations) {
        SetWidth(OpenWidth);
        return;
    }
    SetWidth(StartWidth);
    Native().DrawChildren(true);
    rowsFrame_.SetLeft(leftEdge_ ? RowsFrameLeft - SlideDistance : RowsFrameLeft + SlideDistance);
    optionsFrame_.SetLeft(leftEdge_ ? -SlideDistance : OptionsFrameLeft + SlideDistance);
    powerFrame_.SetLeft(leftEdge_ ? PowerFrameLeft - SlideDistance : PowerFrameLeft + SlideDistance);
}

void SettingsWindow::ApplySavedColour() {
    windowColour_ = static_cast<Color>(State().BarSettings.ConfigBackColor);
    PaintWindowColour();
}

// From just above the work area down to its bottom, on the bar's edge, with the power buttons at the
// bottom.
void SettingsWindow::FitToScreen() {
    const int screenHeight = ScreenHeightTw();
    SetTop(Top() + 360);
    SetHeight(screenHeight - Top());
    rowsFrame_.SetTop(1320);
    optionsFrame_.SetTop(screenHeight - optionsFrame_.Height() - 600);
    powerFrame_.SetTop(screenHeight - 975);
    const int sideX = leftEdge_ ? 5160 : 0;
    sideLine_.SetPoints(sideX, 0, sideX, Height());
    SetLeft(LeftFor(Width()));
}

void SettingsWindow::FillRows() {
    const BarSettingsRecord& s = State().BarSettings;
    const FontSpec glyphFont = IconFontFor(s.IconFontIndex, s.IconFontName, 12.75);
    rows_.Fill(s, glyphFont);
    options_.SetIconListFace(glyphFont);
}

void SettingsWindow::HoldSpeedInRange() {
    State().BarSettings.OpenSpeed = std::clamp(State().BarSettings.OpenSpeed, 100, 1000);
}

// On the right the outer edge stays on the screen's; on the left the window keeps its place.
int SettingsWindow::LeftFor(int width) const {
    return leftEdge_ ? Left() : static_cast<int>(State().ScreenWidth) - width;
}

// The logo colour is in the settings already: the colour bar's "Start" puts it there.
void SettingsWindow::SaveRows() {
    BarSettingsRecord& s = State().BarSettings;
    rows_.StoreInto(s);
    s.ConfigBackColor = static_cast<std::int32_t>(windowColour_);
    s.IconFontName = options_.IconFontFace();
    const std::optional<std::string> failure = SaveFailure(boxes_.Services(), State());
    if (!failure || std::exchange(saveFailureTold_, true)) return;
    boxes_.Message(&Native(), *failure, ProgramName, MessageIcon::Error);
}

void SettingsWindow::ShowRowCount() { rows_.ShowRows(State().BarSettings.ElementCount); }

void SettingsWindow::SetWindowColour(Color colour) {
    windowColour_ = colour;
    PaintWindowColour();
}

config::WindowColours SettingsWindow::Colours() const {
    if (const std::optional<SystemColours>& system = State().HighContrast) {
        return {system->window, system->windowText, system};
    }
    return {windowColour_, config::InkOn(windowColour_), std::nullopt};
}

void SettingsWindow::PaintWindowColour() {
    const WindowColours colours = Colours();
    SetBackColor(colours.back);
    for (Frame* frame : {&rowsFrame_, &optionsFrame_, &powerFrame_}) frame->SetBackColor(colours.back);
    title_.SetForeColor(colours.ink);
    colourBar_.PaintWindowColour(colours);
    description_.PaintWindowColour(colours);
    rows_.PaintWindowColour(colours);
    power_.PaintWindowColour(colours);
    if (colours.highContrast) {
        options_.PaintWindowColour(colours, colours.highContrast->highlight);
        sideLine_.SetBorderColor(colours.ink);
        return;
    }
    const ColorParts accent = AccentParts(windowColour_);
    options_.PaintWindowColour(colours, Rgb(accent.red, accent.green, accent.blue));
    sideLine_.SetBorderColor(
        Rgb(std::max(accent.red - 50, 0), std::max(accent.green - 50, 0), std::max(accent.blue - 50, 0)));
}

void SettingsWindow::Warn(const std::string& text) {
    boxes_.Message(&Native(), text, ProgramName, MessageIcon::Warning);
}

bool SettingsWindow::Ask(const std::string& question) { return boxes_.Ask(&Native(), question, ProgramName); }

void SettingsWindow::ShowAboutBox(const std::string& firstLine, const std::string& otherText) {
    Services().shell.About(&Native(), ProgramName, firstLine, otherText);
    ForgetClicks();
}

void SettingsWindow::BackgroundMouseDown(int button) {
    if (button == RightButton) power_.ShowAbout();
}

void SettingsWindow::ForgetClicks() {
    Services().input.ForgetLeftPress();
    clickHeld_ = false;
}

}  // namespace tav
