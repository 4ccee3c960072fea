// The power buttons and the About box.
#include "config/ConfigLook.h"
#include "config/SettingsWindow.h"

namespace tav {

void SettingsWindow::WirePower() {
    for (int i = 0; i < static_cast<int>(powerButtons_.size()); ++i) {
        WirePressLook(powerButtons_[i]);
        powerButtons_[i].Click = [this, i] { RunPower(i); };
        powerButtons_[i].MouseMove = [this, i](const MouseArgs&) {
            ShowTip(i == 0 ? config::DescriptionId::ShutDown : config::DescriptionId::Restart, PowerMeaning(i));
        };
    }
}

std::string SettingsWindow::PowerMeaning(int index) const {
    return Text(index == 0 ? TextId::ShutDownMeaning : TextId::RestartMeaning);
}

// A key on a focused button asks first: the keyboard passes through the buttons on its way, and a key
// pressed once too often must not end the session. A click acts at once.
void SettingsWindow::ConfirmPower(int index) {
    if (boxes_.Ask(&Native(), Text(index == 0 ? TextId::AskShutDown : TextId::AskRestart), ProgramName)) {
        RunPower(index);
    }
}

// No confirmation: the session ends, the command makes sure of it, and the program ends at once.
void SettingsWindow::RunPower(int index) {
    Platform& os = Services();
    if (index == 0) {
        (void)os.power.ShutDown();
        (void)os.power.RunShutdownCommand("-s -t 0");
    } else {
        (void)os.power.Restart();
        (void)os.power.RunShutdownCommand("-r -f -t 0");
    }
    os.process.Exit(0);
}

// The texts come from the executable's own version information.
void SettingsWindow::ShowAbout() {
    const std::optional<ProgramVersion> version = Services().system.OwnVersion();
    if (!version) return;
    const std::string text = State().InterfaceTexts().Format(
        TextId::AboutText, {version->company, version->product, std::to_string(version->major),
                            std::to_string(version->minor), std::to_string(version->revision)});
    Services().shell.About(&Native(), ProgramName, text);
    ForgetClicks();
}

}  // namespace tav
