#include "config/PowerButtons.h"

#include "config/ConfigLook.h"

namespace tav::config {

namespace {

enum PowerButton : int { ShutDownButton = 0, RestartButton = 1 };

}  // namespace

PowerButtons::PowerButtons(Frame& frame, SettingsHost& host) : host_(host), borders_(frame, 2), buttons_(frame, 2) {
    for (int i = 0; i < static_cast<int>(buttons_.size()); ++i) {
        const int left = 2040 * i;
        const bool shutDown = i == ShutDownButton;
        MakeBorder(borders_[i], left, 0, 1935, 375);
        Label& button = buttons_[i];
        MakeButton(button, left, 0, 1935, host_.Text(shutDown ? TextId::ShutDownButton : TextId::RestartButton), 12.75);
        WirePressLook(button);
        button.Click = [this, i] { Run(i); };
        button.MouseMove = [this, i, shutDown](const MouseArgs&) {
            host_.ShowTip(shutDown ? DescriptionId::ShutDown : DescriptionId::Restart, Meaning(i));
        };
    }
}

std::string PowerButtons::Meaning(int index) const {
    return host_.Text(index == ShutDownButton ? TextId::ShutDownMeaning : TextId::RestartMeaning);
}

// A key on a focused button asks first: the keyboard passes through the buttons on its way, and a key
// pressed once too often must not end the session. A click acts at once.
bool PowerButtons::AskAndRun(const Label& element) {
    for (int i = 0; i < static_cast<int>(buttons_.size()); ++i) {
        if (&element != &buttons_[i]) continue;
        if (host_.Ask(host_.Text(i == ShutDownButton ? TextId::AskShutDown : TextId::AskRestart))) Run(i);
        return true;
    }
    return false;
}

// No confirmation: the session ends as from the Start menu, the command makes sure of it. Neither
// forces: the other programs may ask to save their work, and the user may cancel there, so this one
// stays until the session's end closes it.
void PowerButtons::Run(int index) {
    Power& power = host_.Services().power;
    if (index == ShutDownButton) {
        (void)power.ShutDown();
        (void)power.RunShutdownCommand("-s -t 0");
    } else {
        (void)power.Restart();
        (void)power.RunShutdownCommand("-r -t 0");
    }
}

void PowerButtons::ShowAbout() {
    const std::optional<ProgramVersion> version = host_.Services().system.OwnVersion();
    if (!version) return;
    const std::string text = host_.State().InterfaceTexts().Format(
        TextId::AboutText, {version->company, version->product, std::to_string(version->major),
                            std::to_string(version->minor), std::to_string(version->revision)});
    host_.ShowAboutBox(text);
}

void PowerButtons::AddStops(std::vector<TabStop>& stops) {
    for (Label& button : buttons_) stops.push_back({nullptr, &button});
}

std::optional<std::string> PowerButtons::NameOf(const Label& element) const {
    for (int i = 0; i < static_cast<int>(buttons_.size()); ++i) {
        if (&element == &buttons_[i]) return element.Caption() + ": " + Meaning(i);
    }
    return std::nullopt;
}

}  // namespace tav::config
