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
    void BDate();
    // Shows the panel; one that was hidden refreshes at once.
    void Show();
    // Places the time label, then the labels beside it.
    void eClock();
    // Places the weekday and date labels to the right of the time.
    void eAcomodo();

    Label Label1{*this};  // time
    Label Label2{*this};  // weekday
    Label Label3{*this};  // date
    KeyTarget cmdIntro{*this};
    Timer tmrDate;

private:
    void Resize() override;
    void KeyDown(int keyCode, int shift) override;
    void ClockChanged() override;

    void RefreshNow();
    void AimAtNextMinute();
    void ShowTime(const std::string& text);
    bool ShowDate(const std::string& longDate);
    int LeftFor(int width, int screenWidth) const;

    SharedState& State() const { return app_.State(); }

    Application& app_;
    std::string LastTimeText;
};

}  // namespace tav
