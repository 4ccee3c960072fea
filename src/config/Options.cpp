// The option grid: what each option button does, its caption and description, and the start-up
// shortcut.
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "config/ConfigLook.h"
#include "config/SettingsWindow.h"
#include "settings/Numbers.h"

namespace tav {

namespace {

using namespace config;

constexpr int SpeedStep = 100;
constexpr int SlowestSpeed = 1000;
constexpr int FastestSpeed = 100;
constexpr const char* ShortcutName = "Tavolin.lnk";

constexpr DescriptionId OptionIds[] = {
    DescriptionId::Icons,     DescriptionId::Font,    DescriptionId::OpenMode,  DescriptionId::Clock,
    DescriptionId::Count,     DescriptionId::Side,    DescriptionId::Speed,     DescriptionId::Startup,
    DescriptionId::CountDown, DescriptionId::CountUp, DescriptionId::SpeedDown, DescriptionId::SpeedUp};
constexpr DescriptionId ColourButtonIds[] = {DescriptionId::AllTiles, DescriptionId::ThisTile,
                                             DescriptionId::WindowColour, DescriptionId::EditColour,
                                             DescriptionId::LogoColour};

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

void SettingsWindow::WireOptions() {
    for (int i = 0; i < static_cast<int>(optionButtons_.size()); ++i) {
        WirePressLook(optionButtons_[i]);
        optionButtons_[i].Click = [this, i] { OptionClick(i); };
        optionButtons_[i].MouseMove = [this, i](const MouseArgs&) { OptionTip(i); };
    }
    for (CheckBox& box : swapBoxes_) box.MouseMove = [this](const MouseArgs&) { ClearTip(); };
    for (int n = 0; n < static_cast<int>(colourButtons_.size()); ++n) {
        WirePressLook(colourButtons_[n]);
        colourButtons_[n].MouseMove = [this, n](const MouseArgs&) { ShowTip(ColourButtonIds[n], ColourMeaning(n)); };
    }
}

void SettingsWindow::OptionTip(int index) { ShowTip(OptionIds[index], OptionMeaning(index)); }

std::string SettingsWindow::OptionMeaning(int index) const {
    switch (index) {
        case IconsOption: return Text(TextId::IconsMeaning);
        case FontOption: return Text(TextId::FontMeaning);
        case OpenModeOption: return Text(TextId::OpenModeMeaning);
        case ClockOption: return Text(TextId::ClockMeaning);
        case CountOption:
        case CountDown:
        case CountUp: return Text(TextId::CountMeaning);
        case SideOption: return Text(TextId::SideMeaning);
        case SpeedOption:
        case SpeedDown:
        case SpeedUp: return Text(TextId::SpeedMeaning);
        case StartupOption: return Text(TextId::StartupMeaning);
        default: return {};
    }
}

std::string SettingsWindow::ColourMeaning(int n) const {
    static constexpr TextId meanings[] = {TextId::AllColourMeaning, TextId::OnlyColourMeaning,
                                          TextId::WindowColourMeaning, TextId::EditColourMeaning,
                                          TextId::LogoColourMeaning};
    return n >= 0 && n < static_cast<int>(std::size(meanings)) ? Text(meanings[n]) : std::string();
}

void SettingsWindow::OptionClick(int index) {
    BarSettingsRecord& s = State().BarSettings;
    fontList_.SetVisible(false);
    closeFrame_.SetVisible(false);
    typedFontFrame_.SetVisible(false);
    switch (index) {
        case IconsOption:
        {
            iconList_.SetVisible(true);
            std::vector<std::string> glyphs;
            for (int code = 33; code <= 255; ++code) {
                glyphs.push_back(Services().locale.FromAnsi(std::string(1, static_cast<char>(code))));
            }
            iconList_.SetItems(std::move(glyphs));
            closeFrame_.SetLeft(120);
            closeFrame_.SetTop(360);
            iconList_.SetHeight(2550);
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
            SaveRows();
            break;
        case ClockOption:
            s.ClockFormat = s.ClockFormat == 0 ? 1 : 0;
            ShowClock();
            SaveRows();
            break;
        case SideOption:
            s.BarSide = State().IsLeftBar() ? 0 : 1;
            ShowSide();
            SaveRows();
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
            ShowRowCount();
            SaveRows();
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
            SaveRows();
            break;
        default: break;
    }
    lastOption_ = index;
    if (index == IconsOption || index == FontOption) closeFrame_.SetVisible(true);
}

void SettingsWindow::ShowOptions() {
    ShowOpenMode();
    ShowClock();
    ShowStartup();
    ShowSide();
    ShowCount();
    ShowSpeed();
}

void SettingsWindow::ShowOpenMode() {
    optionButtons_[OpenModeOption].SetCaption(
        Text(State().BarSettings.OpenMode == 0 ? TextId::MoveCursorMode : TextId::ClickMode));
}

void SettingsWindow::ShowClock() {
    optionButtons_[ClockOption].SetCaption(State().BarSettings.ClockFormat == 0 ? "/12" : "/24");
}

void SettingsWindow::ShowSide() {
    optionButtons_[SideOption].SetCaption(Text(State().IsLeftBar() ? TextId::LeftSide : TextId::RightSide));
}

void SettingsWindow::ShowCount() {
    optionButtons_[CountOption].SetCaption(std::to_string(State().BarSettings.ElementCount + 1));
}

void SettingsWindow::ShowSpeed() {
    optionButtons_[SpeedOption].SetCaption(
        SpeedText(State().BarSettings.OpenSpeed, Services().locale.DecimalSeparator(), State().InterfaceTexts()));
}

void SettingsWindow::ShowStartup() {
    optionButtons_[StartupOption].SetCaption(
        Text(State().BarSettings.StartWithWindows != 0 ? TextId::Yes : TextId::No));
}

// A shortcut that cannot be made or removed puts the option back, so "Yes" always has its shortcut.
void SettingsWindow::UpdateStartupShortcut() {
    Platform& os = Services();
    BarSettingsRecord& s = State().BarSettings;
    // The Startup folder as the system reports it: profiles need not live in "C:\Users\<name>".
    const std::optional<std::string> folder = os.system.StartupFolder();
    bool done = false;
    if (folder) {
        const std::string link = Joined(*folder, ShortcutName);
        if (s.StartWithWindows == 0) {
            // A shortcut that is already gone is as good as deleted.
            done = !os.files.Attributes(link) || os.files.Remove(link);
        } else {
            const std::string exe = Joined(os.files.ProgramFolder(), os.files.ExecutableName() + ".exe");
            done = os.shell.CreateShortcut(link, exe);
        }
    }
    if (!done) {
        s.StartWithWindows = s.StartWithWindows != 0 ? 0 : 1;
        ShowStartup();
        return;
    }
    SaveRows();
}

}  // namespace tav
