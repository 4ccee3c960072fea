#pragma once
#include <string>

#include "startup/Application.h"
#include "ui/Control.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/Timer.h"

namespace tav {

// A control that only takes the keyboard: it paints nothing and lets the mouse through. The window
// that holds it raises its Click for Enter and Space.
class KeyTarget final : public Control {
public:
    explicit KeyTarget(Container& parent) : Control(parent) {}
    bool TakesMouse() const override { return false; }
    void Paint(Canvas&, PointTw) const override {}
};

// The clock panel: time, weekday and date near the bottom corner opposite the bar, while the bar is
// not closed. The bar loads, shows, fades and unloads it; the panel refreshes its own texts when the
// minute turns, when the local time jumps and when it shows.
class ClockPanel final : public Form {
public:
    static constexpr const char* Title = "Tavolin clock";

    explicit ClockPanel(Application& app);

    void Load();

    // Refreshes the texts and, when the time text stayed the same, the panel's width and position.
    void RefreshTexts();
    // Shows the panel; one that was hidden refreshes at once.
    void Show();
    // Paints the panel on the bar's background, its texts in its own light grey or in high contrast's
    // text colour.
    void PaintColours();

private:
    friend struct ClockPanelProbe;

    void Resize() override;
    void KeyDown(int keyCode, int shift) override;
    void ClockChanged() override;
    void SystemColoursChanged() override { app_.FollowSystemColours(); }

    void PlaceLabels();
    void PlaceWeekdayAndDate();
    void RefreshNow();
    void AimAtNextMinute();
    void ShowTime(const std::string& text);
    bool ShowDate(const std::string& monthDay);
    int LeftFor(int width, int screenWidth) const;

    SharedState& State() const { return app_.State(); }

    Label time_{*this};
    Label weekday_{*this};
    Label date_{*this};
    // Enter and Space on the panel: the bar's highlighted tile opens.
    KeyTarget enterTarget_{*this};
    // Wakes when the next minute begins.
    Timer minuteTimer_;
    Application& app_;
    // The time text as it was before the refresh that runs.
    std::string lastTimeText_;
};

}  // namespace tav
