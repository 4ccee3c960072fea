#pragma once
#include <optional>
#include <string>
#include <vector>

#include "config/SettingsHost.h"
#include "config/TabStop.h"
#include "ui/ControlArray.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/Shape.h"

namespace tav::config {

// The buttons that shut the computer down or restart it, and the About box.
class PowerButtons {
public:
    PowerButtons(Frame& frame, SettingsHost& host);

    // The version and the company, from the executable's own version information.
    void ShowAbout();
    // Enter or Space on a power button acts after a Yes; false for any other element.
    bool AskAndRun(const Label& element);

    void AddStops(std::vector<TabStop>& stops);
    void PaintWindowColour(const WindowColours& colours);
    std::optional<std::string> NameOf(const Label& element) const;

private:
    friend struct SettingsWindowProbe;

    void Run(int index);
    std::string Meaning(int index) const;

    SettingsHost& host_;
    ControlArray<Shape> borders_;
    ControlArray<Label> buttons_;
};

}  // namespace tav::config
