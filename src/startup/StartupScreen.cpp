#include "startup/StartupScreen.h"

#include <optional>
#include <string>

#include "settings/BarSettings.h"
#include "startup/Restart.h"

namespace tav {

namespace {

constexpr int FormWidth = 7815;
constexpr int FormHeight = 4455;
constexpr Color FormBackColor = Rgb(17, 17, 17);
constexpr Color ProgressColor = Rgb(120, 120, 120);
constexpr Color White = Rgb(255, 255, 255);
constexpr Color Black = Rgb(0, 0, 0);
constexpr int ProgressStep = 400;
constexpr std::int16_t ProgressTickCount = 20;
constexpr int ArrowOverRestart = 6900;

// The maker's name, the same in every language.
constexpr const char* MakerName = "Orvano";
constexpr const char* FontFace = "Pictaro IT";
constexpr const char* FontFile = "Pictaro IT.ttf";
constexpr std::uint32_t DirectoryAttribute = 0x10;

const FontSpec ButtonFont{"Arial", 9.75};

void MakeText(Label& label, int left, int top, int width, int height, const std::string& text,
              const FontSpec& font, TextAlign align) {
    label.Move(left, top, width, height);
    label.SetCaption(text);
    label.SetFont(font);
    label.SetAlignment(align);
    label.SetForeColor(White);
    label.SetBackStyle(BackStyle::Transparent);
}

// A white outline drawn with pen AND NOT screen: it shows the inverse of what lies beneath, and
// made opaque it inverts the whole button.
void MakeButtonOutline(Shape& shape, int left) {
    shape.Move(left, 0, 1335, 255);
    shape.SetBorderColor(White);
    shape.SetFillColor(White);
    shape.SetBackColor(White);
    shape.SetBackStyle(BackStyle::Transparent);
    shape.SetDrawMode(Rop2::MaskPenNot);
}

void MakeArrowLine(Line& line, int x1, int y1, int x2, int y2, int width) {
    line.SetPoints(x1, y1, x2, y2);
    line.SetBorderWidth(width);
    line.SetBorderColor(White);
    line.SetVisible(false);
}

}  // namespace

StartupScreen::StartupScreen(Application& app)
    : Form(app.Services(), app.State().Text(TextId::StartupTitle), false, true),
      progressTimer_(app.Services().timers, 10, true),
      app_(app) {
    // In the middle of the primary monitor's work area, as the system centres its own dialogs.
    StandOn(app.Monitors().Primary());
    Move((ScreenWidthTw() - FormWidth) / 2, (ScreenHeightTw() - FormHeight) / 2, FormWidth, FormHeight);

    border_.Move(0, 0, FormWidth, FormHeight);
    border_.SetBorderColor(Black);
    MakeText(makerName_, 180, 120, 1935, 375, MakerName, {"Segoe UI", 11.25}, TextAlign::Left);
    MakeText(programName_, 0, 1920, FormWidth, 735, ProgramName, {"Segoe UI Semibold", 26.25, true}, TextAlign::Center);
    MakeText(closeButton_, 7320, 0, 495, 495, "x", {"Calibri Light", 18}, TextAlign::Center);
    closeButton_.SetBackColor(Black);
    closeButton_.SetToolTipText(State().Text(TextId::StartupCloseTip));
    progressLine_.SetPoints(0, 4420, 15, 4420);
    progressLine_.SetBorderWidth(3);
    progressLine_.SetBorderColor(ProgressColor);
    MakeText(fontSample_, 6360, 120, 975, 255, State().Text(TextId::FontSample), {FontFace, 11.25, false, true}, TextAlign::Left);
    fontSample_.SetVisible(false);

    arrow_.Move(5460, 3720, 255, 255);
    MakeArrowLine(arrowShaft_, 120, 240, 120, 0, 3);
    MakeArrowLine(arrowLeftHead_, 120, 240, 0, 120, 2);
    MakeArrowLine(arrowRightHead_, 240, 120, 120, 240, 2);

    infoLine_.Move(120, 4080, 7575, 255);
    infoLine_.SetVisible(false);
    MakeText(fontMissingText_, 0, 0, 3735, 255, State().Text(TextId::FontMissing), ButtonFont, TextAlign::Left);
    MakeText(downloadButton_, 4800, 0, 1335, 255, State().Text(TextId::DownloadFontButton), ButtonFont, TextAlign::Center);
    MakeButtonOutline(downloadOutline_, 4800);
    MakeText(restartButton_, 6240, 0, 1335, 255, State().Text(TextId::RestartProgramButton), ButtonFont, TextAlign::Center);
    MakeButtonOutline(restartOutline_, 6240);

    progressTimer_.OnTick = [this] { Tick(); };

    closeButton_.MouseDown = [this](const MouseArgs&) { closeButton_.SetBackStyle(BackStyle::Opaque); };
    closeButton_.MouseUp = [this](const MouseArgs&) { closeButton_.SetBackStyle(BackStyle::Transparent); };
    closeButton_.Click = [this] { Close(); };

    // The arrow hides while the button it points at is held down.
    downloadButton_.MouseDown = [this](const MouseArgs&) {
        downloadOutline_.SetBackStyle(BackStyle::Opaque);
        if (!downloadStarted_) ShowArrow(false);
    };
    downloadButton_.MouseUp = [this](const MouseArgs&) {
        downloadOutline_.SetBackStyle(BackStyle::Transparent);
        if (!downloadStarted_ && fontMissing_) ShowArrow(true);
    };
    downloadButton_.Click = [this] { Download(); };

    restartButton_.MouseDown = [this](const MouseArgs&) {
        restartOutline_.SetBackStyle(BackStyle::Opaque);
        if (downloadStarted_) ShowArrow(false);
    };
    restartButton_.MouseUp = [this](const MouseArgs&) {
        restartOutline_.SetBackStyle(BackStyle::Transparent);
        if (downloadStarted_ && fontMissing_) ShowArrow(true);
    };
    restartButton_.Click = [this] { RestartProgram(); };
}

void StartupScreen::Load() {
    SetBackColor(FormBackColor);
    progressLine_.SetBorderColor(ProgressColor);
    State().BarSettings.ReservedSetting = 0;
    fontMissing_ = false;
    downloadStarted_ = false;
    arrow_.SetBackColor(BackColor());
    infoLine_.SetBackColor(BackColor());
    // The font beside the program counts as installed, so it is added before the check.
    AddShippedFont();
    if (Services().fonts.ResolvedFace(fontSample_.Font()) != FontFace) fontMissing_ = true;
}

// A copy of the program with the font file beside it works without installing the font.
void StartupScreen::AddShippedFont() {
    Files& files = Services().files;
    const std::string path = files.ProgramFolder() + "\\" + FontFile;
    const std::optional<std::uint32_t> attributes = files.Attributes(path);
    if (attributes && (*attributes & DirectoryAttribute) == 0) (void)Services().fonts.AddPrivateFont(path);
}

void StartupScreen::Tick() {
    if (progressTicks_ >= ProgressTickCount) {
        EndProgress();
        return;
    }
    progressLine_.SetX2(progressLine_.X2() + ProgressStep);
    ++progressTicks_;
    // A step of the line takes little of its tick; the bar that comes next builds in the rest.
    if (!fontMissing_) app_.PrepareBar();
}

void StartupScreen::EndProgress() {
    if (!fontMissing_) {
        app_.LoadBar();
        app_.UnloadStartup();
        return;
    }
    ShowArrow(true);
    progressTimer_.SetEnabled(false);
    infoLine_.SetVisible(true);
    // The line answers the D key, so the screen takes the keyboard now; while the progress line runs,
    // and when the bar follows it, the program that has the keyboard keeps it.
    Native().Activate();
}

void StartupScreen::ShowArrow(bool visible) {
    for (Line* line : {&arrowRightHead_, &arrowLeftHead_, &arrowShaft_}) line->SetVisible(visible);
}

// D acts with any modifiers.
void StartupScreen::KeyDown(int keyCode, int shift) {
    (void)shift;
    if (keyCode == VkD && infoLine_.Visible()) Download();
}

// Alt+D, which the system sends apart from the other keys, is the screen's D too.
bool StartupScreen::SystemKeyDown(int keyCode, int shift) {
    if (keyCode != VkD) return Form::SystemKeyDown(keyCode, shift);
    KeyDown(keyCode, shift);
    return true;
}

void StartupScreen::Download() {
    const std::optional<bool> alive = Services().system.IsNetworkAlive();
    if (!alive) return;  // the check itself is not available
    if (*alive) {
        (void)Services().shell.Open(&Native(), TAVOLIN_FONT_URL, "open");
        arrow_.SetLeft(ArrowOverRestart);
        downloadStarted_ = true;
    } else {
        Services().dialogs.Message(&Native(), State().Text(TextId::NoInternet), ProgramName, MessageIcon::Information);
    }
}

// A new copy that does not start leaves the screen waiting.
void StartupScreen::RestartProgram() {
    if (!StartReplacement(Services(), State(), Native())) return;
    // The process ends before a deferred unload could run, so the window just goes away first.
    SetVisible(false);
    Services().process.Exit(0);
}

// A second start of the program while this screen shows: the user looks for it.
void StartupScreen::OnOpenRequest() { Native().Activate(); }

void StartupScreen::Close() { Services().process.Exit(0); }

}  // namespace tav
