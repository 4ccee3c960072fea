#pragma once
#include <string>
#include <vector>

#include "config/ColourBar.h"
#include "config/DescriptionLine.h"
#include "config/MessageBoxes.h"
#include "config/OptionGrid.h"
#include "config/PowerButtons.h"
#include "config/SettingsHost.h"
#include "config/TabOrder.h"
#include "config/TileRows.h"
#include "settings/BarSettings.h"
#include "startup/Application.h"
#include "ui/Form.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/Line.h"
#include "ui/Timer.h"

namespace tav {

// The settings window: a top-most panel as tall as the screen at the bar's edge with the tile rows,
// the general options with their description line, and the power buttons. Every change is saved
// at once; closing it reloads the bar, which so reads every change from the file.
class SettingsWindow final : public Form, private config::SettingsHost {
public:
    static constexpr const char* Title = "Tavolin settings";

    explicit SettingsWindow(Application& app);
    ~SettingsWindow() override;

    void Load();
    // Whether the window opened on the left edge; it keeps that side while it lives.
    bool OnLeftEdge() const { return leftEdge_; }
    // Whether the window is still growing or sliding in.
    bool Opening() const { return growTimer_.Enabled() || slideTimer_.Enabled(); }
    // Paints the window and its boxes in the user's window colour, or in high contrast's colours while
    // SharedState holds them, and its lines in the accent colour.
    void PaintWindowColour();

private:
    // Tests look at the parts, their controls and their state through it (tests/unit/SettingsWindowProbe.h).
    friend struct config::SettingsWindowProbe;

    // What the parts ask of the window.
    Platform& Services() const override { return Form::Services(); }
    SharedState& State() const override { return app_.State(); }
    std::string Text(TextId id) const override { return State().Text(id); }
    BarWindow* Bar() const override { return app_.Bar(); }
    bool Shown() const override { return Visible(); }
    void SaveRows() override;
    void ShowRowCount() override;
    void ShowTip(config::DescriptionId id, const std::string& text) override { description_.Show(id, text); }
    void ClearTip() override { description_.Clear(); }
    void ToggleColourBar(int row) override { colourBar_.Toggle(row); }
    bool ColourBarKey(int keyCode, int shift) override { return colourBar_.Key(keyCode, shift); }
    Color GlyphColour(int row) const override { return rows_.GlyphColour(row); }
    void SetGlyphColour(int row, Color colour) override { rows_.SetGlyphColour(row, colour); }
    void SetGlyphFace(const FontSpec& font) override { rows_.SetGlyphFace(font); }
    void SetWindowColour(Color colour) override;
    config::WindowColours Colours() const override;
    void Warn(const std::string& text) override;
    bool Ask(const std::string& question) override;
    bool MessageShowing() const override { return boxes_.Showing(); }
    void ShowAboutBox(const std::string& firstLine, const std::string& otherText) override;
    void AnnounceDrawnFocus() override { DrawnFocusMoved(); }
    void CloseWindow() override { app_.CloseSettingsWindow(); }

    // The drawn options and buttons as screen readers find them.
    std::vector<AccessibleElement> AccessibleElements() const override { return tabOrder_.AccessibleElements(); }
    void InvokeAccessible(int id) override { tabOrder_.InvokeDrawnElement(id); }
    void FocusAccessible(int id) override { tabOrder_.FocusDrawnElement(id); }
    bool DialogKey(int keyCode, int shift) override { return tabOrder_.DialogKey(keyCode, shift); }
    void KeyDown(int keyCode, int shift) override { tabOrder_.KeyDown(keyCode, shift); }
    void PaintAbove(Canvas& canvas) const override { tabOrder_.PaintFocusMark(canvas); }
    // Top-most again after every change of size.
    void Resize() override { Native().SetTopMost(); }
    // A right press on the background, the frames' or the title shows the About box.
    void BackgroundMouseDown(int button) override;
    void BackgroundMouseMove() override { description_.Clear(); }

    // The load's steps, in the order Load calls them.
    void PlaceForOpening();
    void ApplySavedColour();
    void FitToScreen();
    void FillRows();
    void HoldSpeedInRange();

    // The left edge of the window at `width` twips on its side.
    int LeftFor(int width) const;

    // The opening and the close watcher (Opening.cpp).
    void GrowWidth();
    void SlideIn();
    void WatchClicks();
    bool Beside(PointPx p) const;
    // After a message box: the click that closed it is no click beside the window. (No timer runs
    // while the box is up, so the close watcher sleeps meanwhile.)
    void ForgetClicks();

    Application& app_;
    bool leftEdge_ = false;
    Color windowColour_ = 0;  // the user's, which a save writes whatever the window shows
    // A failed save has been told: the next ones, which fail alike, say nothing, since every key typed
    // saves and a box for each would take the keys that follow.
    bool saveFailureTold_ = false;
    // The close watcher's left button: held since a press beside the window or inside it.
    bool clickHeld_ = false;
    bool pressedBeside_ = false;

    Label title_{*this};
    Frame rowsFrame_{*this};
    Frame optionsFrame_{*this};
    // Lies inside the options frame's area, above it.
    Frame powerFrame_{*this};
    Line sideLine_{*this};
    Timer growTimer_{Services().timers, 10, true};
    Timer slideTimer_{Services().timers, 10, true};
    // Closes the window on a click beside it.
    Timer clickWatchTimer_{Services().timers, 10, true};
    config::MessageBoxes boxes_{*this, [this] { ForgetClicks(); }};

    config::TileRows rows_{rowsFrame_, *this};
    // Above the rows, with its marker above everything else in the window.
    config::ColourBar colourBar_{rowsFrame_, *this, *this};
    // Below the grid, over none of its controls: the first in the frame, so the icon list lies above it.
    config::DescriptionLine description_{optionsFrame_, Services().timers, Text(TextId::DescriptionLine)};
    config::OptionGrid options_{optionsFrame_, *this};
    config::PowerButtons power_{powerFrame_, *this};
    config::TabOrder tabOrder_{*this, *this, rows_, colourBar_, options_, power_};
};

}  // namespace tav
