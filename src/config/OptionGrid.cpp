// The option grid: what each option button does, its caption and description, and the start-up
// shortcut.
#include "config/OptionGrid.h"

#include <algorithm>
#include <iterator>

#include "config/ConfigLook.h"
#include "platform/SymbolCodes.h"
#include "settings/IconFonts.h"
#include "settings/Numbers.h"

namespace tav::config {

namespace {

constexpr int SpeedStep = 100;
constexpr int SlowestSpeed = 1000;
constexpr int FastestSpeed = 100;
constexpr const char* ShortcutName = "Tavolin.lnk";
// The glyph list ends a little above the power buttons, so that its scroll bar and their top border
// stay apart, and its close box stands clear of its left edge.
constexpr int GlyphListHeight = 2220;
constexpr int GlyphCloseLeft = 90;

constexpr DescriptionId OptionIds[] = {
    DescriptionId::Icons,     DescriptionId::Font,    DescriptionId::OpenMode,  DescriptionId::Clock,
    DescriptionId::Count,     DescriptionId::Side,    DescriptionId::Speed,     DescriptionId::Startup,
    DescriptionId::CountDown, DescriptionId::CountUp, DescriptionId::SpeedDown, DescriptionId::SpeedUp};

// The options in reading order; the value fields of the count and the speed take no focus: their "-"
// and "+" carry the value in their names.
constexpr int OptionsInRow[] = {IconsOption, FontOption, OpenModeOption, ClockOption, CountDown,
                                CountUp,     SideOption, SpeedDown,      SpeedUp,     StartupOption};

// The font list: the symbol fonts, then the entry that asks for a font by name.
std::vector<std::string> FontEntries(const std::string& other) {
    std::vector<std::string> entries(SymbolIconFonts.begin(), SymbolIconFonts.end());
    entries.emplace_back(other);
    return entries;
}

// OpenSpeed in seconds in the user's number format, then the unit, singular for exactly one second.
std::string SpeedText(int openSpeed, const std::string& decimalSeparator, const Texts& text) {
    const double seconds = openSpeed / 1000.0;
    std::string number = FormatNumber(seconds);
    if (const auto point = number.find('.'); point != std::string::npos) number.replace(point, 1, decimalSeparator);
    return number + text(seconds == 1 ? TextId::OneSecond : TextId::Seconds);
}

std::string Joined(const std::string& folder, const std::string& name) {
    return folder.ends_with('\\') ? folder + name : folder + "\\" + name;
}

}  // namespace

OptionGrid::OptionGrid(Frame& frame, SettingsHost& host)
    : host_(host),
      accentLine_(frame),
      borders_(frame, std::size(OptionIds)),
      buttons_(frame, std::size(OptionIds)),
      fontList_(frame),
      typedFontFrame_(static_cast<Container&>(frame)),
      typedFontBorder_(typedFontFrame_),
      typedFontBox_(typedFontFrame_, TextAlign::Center),
      iconList_(frame),
      closeFrame_(static_cast<Container&>(frame)),
      closeBorder_(closeFrame_),
      closeButton_(closeFrame_) {
    Build();
    Wire();
}

void OptionGrid::Build() {
    accentLine_.SetPoints(480, 0, 4440, 0);
    struct Option {
        int left, top, width;
        std::string caption;  // none: the option shows its setting, from the load on
    };
    const Option options[] = {{480, 360, 1935, host_.Text(TextId::IconsOption)},
                              {2520, 360, 1935, host_.Text(TextId::FontOption)},
                              {480, 840, 1935, ""},
                              {2520, 840, 1935, ""},
                              {480, 1320, 1935, ""},
                              {2520, 1320, 1935, ""},
                              {480, 1800, 1935, ""},
                              {2520, 1800, 1935, ""},
                              {480, 1320, 375, "-"},
                              {2040, 1320, 375, "+"},
                              {480, 1800, 375, "-"},
                              {2040, 1800, 375, "+"}};
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        const Option& o = options[i];
        MakeBorder(borders_[i], o.left, o.top, o.width, 375);
        MakeButton(buttons_[i], o.left, o.top, o.width, o.caption, 12.75);
    }
    // The colour it shows while it is held.
    buttons_[ClockOption].SetBackColor(Rgb(10, 10, 10));
    fontList_.Move(2520, 360, 1935, 375);
    fontList_.SetFont(SegoeUi(9.75));
    fontList_.SetItems(FontEntries(host_.Text(TextId::OtherFont)));
    fontList_.SetVisible(false);
    typedFontFrame_.Move(2520, 360, 2055, 375);
    typedFontFrame_.SetBackColor(DesignBackColor);
    typedFontFrame_.SetVisible(false);
    MakeBorder(typedFontBorder_, 0, 0, 1935, 375);
    MakeBox(typedFontBox_, 60, 20, 1815, 345);
    iconList_.Move(480, 360, 3975, 2550);
    iconList_.SetForeColor(White);
    iconList_.SetBackColor(DesignBackColor);
    iconList_.SetFont(FirstIconFont(27.75));
    iconList_.SetColumns(5);
    iconList_.SetVisible(false);
    closeFrame_.Move(4440, 360, 375, 435);
    closeFrame_.SetBackColor(DesignBackColor);
    closeFrame_.SetVisible(false);
    MakeBorder(closeBorder_, 0, 0, 375, 375);
    MakeButton(closeButton_, 0, 0, 375, "x", 12.75);
    closeButton_.SetToolTipText(host_.Text(TextId::ClosePopupTip));
}

void OptionGrid::Wire() {
    for (int i = 0; i < static_cast<int>(buttons_.size()); ++i) {
        WirePressLook(buttons_[i], host_);
        buttons_[i].Click = [this, i] { Click(i); };
        buttons_[i].MouseMove = [this, i](const MouseArgs&) { host_.ShowTip(OptionIds[i], Meaning(i)); };
    }
    fontList_.Click = [this] { FontChosen(); };
    typedFontBox_.KeyPress = [this](int code) {
        if (code != EnterChar) return false;
        FontTyped();
        // Enter in a one-line box would only beep.
        return true;
    };
    iconList_.DblClick = [this] { CopyGlyph(); };
    WirePressLook(closeButton_, host_);
    closeButton_.Click = [this] { ClosePopup(); };
    closeButton_.MouseMove = [this](const MouseArgs&) { host_.ClearTip(); };
}

std::string OptionGrid::Meaning(int index) const {
    switch (index) {
        case IconsOption: return host_.Text(TextId::IconsMeaning);
        case FontOption: return host_.Text(TextId::FontMeaning);
        case OpenModeOption: return host_.Text(TextId::OpenModeMeaning);
        case ClockOption: return host_.Text(TextId::ClockMeaning);
        case CountOption:
        case CountDown:
        case CountUp: return host_.Text(TextId::CountMeaning);
        case SideOption: return host_.Text(TextId::SideMeaning);
        case SpeedOption:
        case SpeedDown:
        case SpeedUp: return host_.Text(TextId::SpeedMeaning);
        case StartupOption: return host_.Text(TextId::StartupMeaning);
        default: return {};
    }
}

void OptionGrid::Click(int index) {
    BarSettingsRecord& s = host_.State().BarSettings;
    fontList_.SetVisible(false);
    closeFrame_.SetVisible(false);
    typedFontFrame_.SetVisible(false);
    switch (index) {
        case IconsOption:
        {
            iconList_.SetVisible(true);
            std::vector<std::string> glyphs;
            for (int code = 33; code <= 255; ++code) {
                glyphs.push_back(SymbolCharacterText(static_cast<unsigned char>(code)));
            }
            iconList_.SetItems(std::move(glyphs));
            closeFrame_.SetLeft(GlyphCloseLeft);
            closeFrame_.SetTop(360);
            iconList_.SetHeight(GlyphListHeight);
            break;
        }
        case FontOption:
            fontList_.SetVisible(true);
            closeFrame_.SetLeft(4440);
            closeFrame_.SetTop(360);
            break;
        case OpenModeOption:
            s.OpenMode = s.OpenMode == 0 ? 1 : 0;
            ShowOpenMode();
            host_.SaveRows();
            break;
        case ClockOption:
            s.ClockFormat = s.ClockFormat == 0 ? 1 : 0;
            ShowClock();
            host_.SaveRows();
            break;
        case SideOption:
            s.BarSide = host_.State().IsLeftBar() ? 0 : 1;
            ShowSide();
            host_.SaveRows();
            break;
        case StartupOption:
            s.StartWithWindows = s.StartWithWindows != 0 ? 0 : 1;
            ShowStartup();
            UpdateStartupShortcut();
            break;
        case CountDown:
        case CountUp:
            s.ElementCount = std::clamp(s.ElementCount + (index == CountUp ? 1 : -1), 0, TileCount - 1);
            ShowCount();
            host_.ShowRowCount();
            host_.SaveRows();
            break;
        case SpeedDown:
        case SpeedUp:
            // Each step stays inside the range, also from a value between its steps.
            if (index == SpeedDown && s.OpenSpeed > FastestSpeed) {
                s.OpenSpeed = std::max(s.OpenSpeed - SpeedStep, FastestSpeed);
            }
            if (index == SpeedUp && s.OpenSpeed < SlowestSpeed) {
                s.OpenSpeed = std::min(s.OpenSpeed + SpeedStep, SlowestSpeed);
            }
            ShowSpeed();
            host_.SaveRows();
            break;
        default: break;
    }
    lastOption_ = index;
    if (index == IconsOption || index == FontOption) closeFrame_.SetVisible(true);
}

void OptionGrid::ShowOptions() {
    ShowOpenMode();
    ShowClock();
    ShowStartup();
    ShowSide();
    ShowCount();
    ShowSpeed();
}

void OptionGrid::ShowOpenMode() {
    buttons_[OpenModeOption].SetCaption(
        host_.Text(host_.State().BarSettings.OpenMode == 0 ? TextId::MoveCursorMode : TextId::ClickMode));
}

void OptionGrid::ShowClock() {
    buttons_[ClockOption].SetCaption(host_.State().BarSettings.ClockFormat == 0 ? "/12" : "/24");
}

void OptionGrid::ShowSide() {
    buttons_[SideOption].SetCaption(host_.Text(host_.State().IsLeftBar() ? TextId::LeftSide : TextId::RightSide));
}

void OptionGrid::ShowCount() {
    buttons_[CountOption].SetCaption(std::to_string(host_.State().BarSettings.ElementCount + 1));
}

void OptionGrid::ShowSpeed() {
    SharedState& state = host_.State();
    buttons_[SpeedOption].SetCaption(
        SpeedText(state.BarSettings.OpenSpeed, host_.Services().locale.DecimalSeparator(), state.InterfaceTexts()));
}

void OptionGrid::ShowStartup() {
    buttons_[StartupOption].SetCaption(
        host_.Text(host_.State().BarSettings.StartWithWindows != 0 ? TextId::Yes : TextId::No));
}

void OptionGrid::LockCountOnSmallScreen() {
    if (!host_.State().IsSmallScreen()) return;
    buttons_[CountDown].SetEnabled(false);
    buttons_[CountUp].SetEnabled(false);
}

// The Startup folder as the system reports it: profiles need not live in "C:\Users\<name>".
std::optional<std::string> OptionGrid::StartupShortcut() const {
    const std::optional<std::string> folder = host_.Services().system.StartupFolder();
    if (!folder) return std::nullopt;
    return Joined(*folder, ShortcutName);
}

// Windows starts the program when its shortcut is in the Startup folder and the user has not turned it
// off in the system's list of start-up apps, which keeps the shortcut: the setting was true when it was
// saved, and either may have changed since.
void OptionGrid::ReadStartWithWindows() {
    Platform& os = host_.Services();
    const std::optional<std::string> link = StartupShortcut();
    const bool starts = link && os.files.Attributes(*link) && !os.shell.StartupShortcutDisabled(ShortcutName);
    host_.State().BarSettings.StartWithWindows = starts ? 1 : 0;
}

// A shortcut that cannot be made or removed, or that stays turned off, puts the option back, so "Yes"
// always has its shortcut and Windows starts it.
void OptionGrid::UpdateStartupShortcut() {
    Platform& os = host_.Services();
    BarSettingsRecord& s = host_.State().BarSettings;
    const std::optional<std::string> link = StartupShortcut();
    bool done = false;
    if (link) {
        if (s.StartWithWindows == 0) {
            // A shortcut that is already gone is as good as deleted.
            done = !os.files.Attributes(*link) || os.files.Remove(*link);
        } else {
            const std::string exe = Joined(os.files.ProgramFolder(), os.files.ExecutableName() + ".exe");
            done = os.shell.CreateShortcut(*link, exe) && os.shell.EnableStartupShortcut(ShortcutName);
        }
    }
    if (!done) {
        s.StartWithWindows = s.StartWithWindows != 0 ? 0 : 1;
        ShowStartup();
        return;
    }
    host_.SaveRows();
}

void OptionGrid::SetIconListFace(const FontSpec& font) { iconList_.SetFont(InFaceOf(iconList_.Font(), font)); }

void OptionGrid::PaintWindowColour(const WindowColours& colours, Color accent) {
    closeFrame_.SetBackColor(colours.back);
    typedFontFrame_.SetBackColor(colours.back);
    for (NativeControl* box : {static_cast<NativeControl*>(&typedFontBox_), static_cast<NativeControl*>(&iconList_)}) {
        box->SetBackColor(colours.back);
        box->SetForeColor(colours.ink);
    }
    for (Label& button : buttons_) button.SetForeColor(colours.ink);
    closeButton_.SetForeColor(colours.ink);
    for (Shape& border : borders_) border.SetBorderColor(colours.ink);
    typedFontBorder_.SetBorderColor(colours.ink);
    closeBorder_.SetBorderColor(colours.ink);
    accentLine_.SetBorderColor(accent);
}

void OptionGrid::AddStops(std::vector<TabStop>& stops) {
    stops.push_back({nullptr, &buttons_[OptionsInRow[0]]});
    stops.push_back({nullptr, &buttons_[OptionsInRow[1]]});
    stops.push_back({&fontList_, nullptr});
    stops.push_back({&typedFontBox_, nullptr});
    stops.push_back({&iconList_, nullptr});
    stops.push_back({nullptr, &closeButton_});
    for (std::size_t k = 2; k < std::size(OptionsInRow); ++k) stops.push_back({nullptr, &buttons_[OptionsInRow[k]]});
}

std::optional<std::string> OptionGrid::NameOf(const Label& element) const {
    const std::string& caption = element.Caption();
    for (int i = 0; i < static_cast<int>(buttons_.size()); ++i) {
        if (&element != &buttons_[i]) continue;
        switch (i) {
            case IconsOption:
            case FontOption: return caption;
            case OpenModeOption: return host_.Text(TextId::OpeningModeName) + ": " + caption;
            case CountDown:
            case CountUp: return Meaning(i) + ": " + buttons_[CountOption].Caption() + ", " + caption;
            case SpeedDown:
            case SpeedUp: return Meaning(i) + ": " + buttons_[SpeedOption].Caption() + ", " + caption;
            default: return Meaning(i) + ": " + caption;
        }
    }
    if (IsCloseButton(element)) return caption + ": " + host_.Text(TextId::ClosePopupName);
    return std::nullopt;
}

bool OptionGrid::PopupOpen() const { return iconList_.Visible() || fontList_.Visible() || typedFontFrame_.Visible(); }

bool OptionGrid::InPopup(const TabStop& stop) const {
    return stop.drawn == &closeButton_ || stop.box == &fontList_ || stop.box == &typedFontBox_ ||
           stop.box == &iconList_;
}

TabStop OptionGrid::Opener() { return {nullptr, &buttons_[lastOption_ == FontOption ? FontOption : IconsOption]}; }

}  // namespace tav::config
