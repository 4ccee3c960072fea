#include "startup/StartupScreen.h"

#include <optional>
#include <string>

#include "settings/BarSettings.h"
#include "settings/Numbers.h"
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
constexpr int ArrowOverReboot = 6900;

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
void MakeButtonShape(Shape& shape, int left) {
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

// "major.minor" read as a number, with "." as the decimal point whatever the locale.
double WindowsVersionNumber(const std::optional<OsVersion>& version) {
    const OsVersion v = version.value_or(OsVersion{});
    return LeadingNumber(std::to_string(v.major) + "." + std::to_string(v.minor));
}

// Language names from the system are English words; only ASCII letters need raising.
std::string UpperCase(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

}  // namespace

StartupScreen::StartupScreen(Application& app)
    : Form(app.Services(), app.State().Text(TextId::StartupTitle), false, true), Timer1(app.Services().timers, 10, true), app_(app) {
    // In the middle of the primary monitor's work area, as the system centres its own dialogs.
    StandOn(app.Monitors().Primary());
    Move((ScreenWidthTw() - FormWidth) / 2, (ScreenHeightTw() - FormHeight) / 2, FormWidth, FormHeight);

    Shape1.Move(0, 0, FormWidth, FormHeight);
    Shape1.SetBorderColor(Black);
    MakeText(lblMarca, 180, 120, 1935, 375, MakerName, {"Segoe UI", 11.25}, TextAlign::Left);
    MakeText(lblName, 0, 1920, FormWidth, 735, ProgramName, {"Segoe UI Semibold", 26.25, true}, TextAlign::Center);
    MakeText(lblEsc, 7320, 0, 495, 495, "x", {"Calibri Light", 18}, TextAlign::Center);
    lblEsc.SetBackColor(Black);
    lblEsc.SetToolTipText(State().Text(TextId::StartupCloseTip));
    lnGo.SetPoints(0, 4420, 15, 4420);
    lnGo.SetBorderWidth(3);
    lnGo.SetBorderColor(ProgressColor);
    MakeText(lblDemo, 6360, 120, 975, 255, State().Text(TextId::FontSample), {FontFace, 11.25, false, true}, TextAlign::Left);
    lblDemo.SetVisible(false);

    frmePuntero.Move(5460, 3720, 255, 255);
    MakeArrowLine(Line5, 120, 240, 120, 0, 3);
    MakeArrowLine(Line4, 120, 240, 0, 120, 2);
    MakeArrowLine(Line3, 240, 120, 120, 240, 2);

    frmeInfo.Move(120, 4080, 7575, 255);
    frmeInfo.SetVisible(false);
    MakeText(Label1, 0, 0, 3735, 255, State().Text(TextId::FontMissing), ButtonFont, TextAlign::Left);
    MakeText(lblDownload, 4800, 0, 1335, 255, State().Text(TextId::DownloadFontButton), ButtonFont, TextAlign::Center);
    MakeButtonShape(shpDownload, 4800);
    MakeText(lblReboot, 6240, 0, 1335, 255, State().Text(TextId::RestartProgramButton), ButtonFont, TextAlign::Center);
    MakeButtonShape(shpReboot, 6240);

    Timer1.OnTick = [this] { Tick(); };

    lblEsc.MouseDown = [this](const MouseArgs&) { lblEsc.SetBackStyle(BackStyle::Opaque); };
    lblEsc.MouseUp = [this](const MouseArgs&) { lblEsc.SetBackStyle(BackStyle::Transparent); };
    lblEsc.Click = [this] { Close(); };

    // The arrow hides while the button it points at is held down.
    lblDownload.MouseDown = [this](const MouseArgs&) {
        shpDownload.SetBackStyle(BackStyle::Opaque);
        if (!DownloadStarted) ShowArrow(false);
    };
    lblDownload.MouseUp = [this](const MouseArgs&) {
        shpDownload.SetBackStyle(BackStyle::Transparent);
        if (!DownloadStarted && FontMissing) ShowArrow(true);
    };
    lblDownload.Click = [this] { Download(); };

    lblReboot.MouseDown = [this](const MouseArgs&) {
        shpReboot.SetBackStyle(BackStyle::Opaque);
        if (DownloadStarted) ShowArrow(false);
    };
    lblReboot.MouseUp = [this](const MouseArgs&) {
        shpReboot.SetBackStyle(BackStyle::Transparent);
        if (DownloadStarted && FontMissing) ShowArrow(true);
    };
    lblReboot.Click = [this] { Reboot(); };
}

void StartupScreen::Load() {
    SetBackColor(FormBackColor);
    lnGo.SetBorderColor(ProgressColor);
    State().BarSettings.ReservedSetting = 0;
    FontMissing = false;
    DownloadStarted = false;
    frmePuntero.SetBackColor(BackColor());
    frmeInfo.SetBackColor(BackColor());
    State().WindowsVersion = WindowsVersionNumber(Services().system.WindowsVersion());
    State().UiLanguage = UpperCase(Services().locale.EnglishLanguageName().value_or(""));
    // The font beside the program counts as installed, so it is added before the check.
    AddShippedFont();
    if (Services().fonts.ResolvedFace(lblDemo.Font()) != FontFace) FontMissing = true;
}

// A copy of the program with the font file beside it works without installing the font.
void StartupScreen::AddShippedFont() {
    Files& files = Services().files;
    const std::string path = files.ProgramFolder() + "\\" + FontFile;
    const std::optional<std::uint32_t> attributes = files.Attributes(path);
    if (attributes && (*attributes & DirectoryAttribute) == 0) (void)Services().fonts.AddPrivateFont(path);
}

void StartupScreen::Tick() {
    if (ProgressTicks >= ProgressTickCount) {
        eGoForm();
        return;
    }
    lnGo.SetX2(lnGo.X2() + ProgressStep);
    ++ProgressTicks;
    // A step of the line takes little of its tick; the bar that comes next builds in the rest.
    if (!FontMissing) app_.PrepareBar();
}

void StartupScreen::eGoForm() {
    if (!FontMissing) {
        app_.LoadBar();
        app_.UnloadStartup();
        return;
    }
    ShowArrow(true);
    Timer1.SetEnabled(false);
    frmeInfo.SetVisible(true);
    // The line answers the D key, so the screen takes the keyboard now; while the progress line runs,
    // and when the bar follows it, the program that has the keyboard keeps it.
    Native().Activate();
}

void StartupScreen::ShowArrow(bool visible) {
    for (Line* line : {&Line3, &Line4, &Line5}) line->SetVisible(visible);
}

void StartupScreen::KeyDown(int keyCode, int shift) {
    (void)shift;
    if (keyCode == VkD && frmeInfo.Visible()) Download();
}

void StartupScreen::Download() {
    const std::optional<bool> alive = Services().system.IsNetworkAlive();
    if (!alive) return;  // the check itself is not available
    if (*alive) {
        (void)Services().shell.Open(&Native(), TAVOLIN_FONT_URL, "open");
        frmePuntero.SetLeft(ArrowOverReboot);
        DownloadStarted = true;
    } else {
        Services().dialogs.Message(&Native(), State().Text(TextId::NoInternet), ProgramName, MessageIcon::Information);
    }
}

void StartupScreen::Reboot() {
    // The process ends before a deferred unload could run, so the window just goes away first.
    SetVisible(false);
    StartReplacement(Services(), Native());
    Services().process.Exit(0);
}

// A second start of the program while this screen shows: the user looks for it.
void StartupScreen::OnOpenRequest() { Native().Activate(); }

void StartupScreen::Close() { Services().process.Exit(0); }

}  // namespace tav
