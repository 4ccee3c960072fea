#pragma once
#include <optional>
#include <string>
#include <vector>

#include "config/SettingsHost.h"
#include "config/TabStop.h"
#include "ui/ControlArray.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/Line.h"
#include "ui/ListControls.h"
#include "ui/Shape.h"
#include "ui/TextBox.h"

namespace tav {

// The option buttons by index. The "-" and "+" of the count and the speed lie over the ends of their
// value buttons.
enum ConfigOption : int { IconsOption = 0, FontOption = 1, OpenModeOption = 2, ClockOption = 3, CountOption = 4,
                          SideOption = 5, SpeedOption = 6, StartupOption = 7, CountDown = 8, CountUp = 9,
                          SpeedDown = 10, SpeedUp = 11 };

namespace config {

// The option grid of the settings window: the icon collection and the icon font, each with its pop-up
// and the pop-ups' close button, the opening mode, the clock format, the number of tiles, the side, the
// opening speed and the start with Windows. Every change is saved at once.
class OptionGrid {
public:
    OptionGrid(Frame& frame, SettingsHost& host);

    // Selects the saved icon font in the font list, which saves the file once.
    void ChooseSavedFont();
    // StartWithWindows as Windows has it now.
    void ReadStartWithWindows();
    // The captions of the options that show their settings.
    void ShowOptions();
    // On a small screen the number of tiles cannot change.
    void LockCountOnSmallScreen();
    // The icon list shows the icon font; the settings keep its face.
    void SetIconListFace(const FontSpec& font);
    const std::string& IconFontFace() const { return iconList_.Font().face; }
    void PaintWindowColour(const WindowColours& colours, Color accent);

    // The options, the pop-ups and their close button, in reading order.
    void AddStops(std::vector<TabStop>& stops);
    std::optional<std::string> NameOf(const Label& element) const;
    bool PopupOpen() const;
    bool InPopup(const TabStop& stop) const;
    bool IsCloseButton(const Label& element) const { return &element == &closeButton_; }
    // The option whose pop-up is open or was open last.
    TabStop Opener();
    void ClosePopup();

private:
    friend struct SettingsWindowProbe;

    void Build();
    void Wire();
    void Click(int index);
    void ShowOpenMode();
    void ShowClock();
    void ShowSide();
    void ShowCount();
    void ShowSpeed();
    void ShowStartup();
    // What an option is for, as the description line says it.
    std::string Meaning(int index) const;
    // Creates or deletes the start-up shortcut as StartWithWindows says, then saves.
    void UpdateStartupShortcut();
    std::optional<std::string> StartupShortcut() const;
    // FontChoice.cpp
    void FontChosen();
    void FontTyped();
    void SetIconFont(const FontSpec& font);
    void ShowIconFontOnBar();
    void WarnFontMissing();
    void CopyGlyph();

    SettingsHost& host_;
    Line accentLine_;
    ControlArray<Shape> borders_;
    ControlArray<Label> buttons_;
    ComboBox fontList_;
    Frame typedFontFrame_;
    Shape typedFontBorder_;
    TextBox typedFontBox_;
    ListBox iconList_;
    Frame closeFrame_;
    Shape closeBorder_;
    Label closeButton_;

    // The option clicked last, FontOption also when "Other..." opens the typed-font box: the close
    // button closes its pop-up.
    int lastOption_ = IconsOption;
};

}  // namespace config
}  // namespace tav
