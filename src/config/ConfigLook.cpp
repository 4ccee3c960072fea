#include "config/ConfigLook.h"

namespace tav::config {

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

void WirePressLook(Label& label, const SettingsHost& host) {
    label.MouseDown = [&label, &host](const MouseArgs&) {
        // A button's own back colour is not the system's: high contrast shows the press in its text.
        if (const std::optional<SystemColours> system = host.Colours().highContrast) {
            label.SetForeColor(system->highlight);
            return;
        }
        // Black on the light buttons; the dark ones (the clock option, the first colour buttons) keep
        // their caption readable in white.
        label.SetBackStyle(BackStyle::Opaque);
        label.SetForeColor(InkOn(label.BackColor()) == White ? White : Black);
    };
    label.MouseUp = [&label, &host](const MouseArgs&) {
        label.SetBackStyle(BackStyle::Transparent);
        label.SetForeColor(host.Colours().ink);
    };
}

}  // namespace tav::config
