// A bar window loaded on the fake platform from a settings file of the test's choosing.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BarProbe.h"
#include "bar/BarWindow.h"
#include "clock/ClockPanel.h"
#include "fake/FakePlatform.h"
#include "settings/BarSettings.h"
#include "settings/Defaults.h"
#include "settings/SettingsFile.h"
#include "startup/Application.h"

namespace tav {

enum Side : int { RightBar = 0, LeftBar = 1 };

// The settings a fresh installation on Windows 10 starts from, in Spanish for a user without a name.
inline BarSettingsRecord Windows10Defaults() {
    SharedState fresh;
    fresh.WindowsVersion = 10.0;
    fresh.UiLanguage = "SPANISH";
    ApplyEarlyDefaults(fresh);
    ApplyTileAndColorDefaults(fresh);
    return fresh.BarSettings;
}
enum Mode : int { MoveCursor = 0, ClickMode = 1 };

// The pointer `inward` pixels from the edge column at height y, with the left button up or held,
// for `ms` milliseconds.
struct EdgeStep {
    int inward;
    int y;
    bool down;
    int ms;
};

class BarTest : public ::testing::Test {
public:
    static constexpr int Wpx = 1280;
    static constexpr int Hpx = 800;
    static constexpr int OpenWidth = 1590;
    static constexpr int ClosedWidth = 1;

protected:
    BarTest() { os.desktop.SetScreenSize({Wpx, Hpx}); }

    // Writes a settings file with the side, the opening mode, the corner rest time and one folder per
    // tile ("C:\Tiles\N"), loads the bar with the pointer at `pointer` (the middle of the screen unless
    // told) and, when `settle`, lets the first ticks close it.
    BarWindow& LoadBar(int side, int mode, bool settle = true, int openSpeed = 300,
                     PointPx pointer = {Wpx / 2, Hpx / 2}) {
        BarSettingsRecord record = Windows10Defaults();
        record.BarSide = side;
        record.OpenMode = mode;
        record.OpenSpeed = openSpeed;
        for (int i = 0; i < TileCount; ++i) record.TileFolder[i] = "C:\\Tiles\\" + std::to_string(i);
        if (editSettings) editSettings(record);
        for (int i = 0; i < TileCount; ++i) os.files.MakeFolder("C:\\Tiles\\" + std::to_string(i));
        os.files.WriteFile("C:\\Tavolin\\Tavolin3.txt", SettingsText(record, os.locale));
        WindowsVersion = 10.0;
        side_ = side;
        os.input.SetCursor(pointer);
        bar_ = &app.LoadBar();
        if (settle) os.timers.Advance(250);
        return *bar_;
    }

    BarWindow& Bar() { return *bar_; }
    fake::FakeWindow& BarNative() { return *os.windows.FindByTitle("Tavolin"); }
    fake::FakeWindow* ClockNative() { return os.windows.FindByTitle(ClockPanel::Title); }

    // A screen point `inward` pixels from the bar's edge column (negative: past the screen edge).
    PointPx FromEdge(int inward, int y) const { return FromEdgeOf(side_, inward, y); }
    static PointPx FromEdgeOf(int side, int inward, int y) {
        return side == LeftBar ? PointPx{inward, y} : PointPx{Wpx - 1 - inward, y};
    }
    // Puts the pointer there with the left button up or held and lets `ms` pass.
    void Hold(PointPx where, bool leftDown, int ms) {
        os.input.SetCursor(where);
        os.input.SetLeftButton(leftDown);
        os.timers.Advance(static_cast<std::uint64_t>(ms));
    }
    void Perform(const std::vector<EdgeStep>& steps) {
        for (const EdgeStep& step : steps) Hold(FromEdge(step.inward, step.y), step.down, step.ms);
    }

    bool IsOpen() { return Bar().Visible() && Bar().Width() == OpenWidth; }
    bool IsClosed() { return !Bar().Visible() && Bar().Width() == ClosedWidth; }

    // Opens the bar from the tray icon and waits for the slide and the fade-in to end, with the
    // pointer resting on the bar.
    void OpenByTray() {
        os.input.SetCursor(FromEdge(50, Hpx / 2));
        os.tray.Act(BarNative(), 1, fake::TrayGesture::LeftClick);
        os.timers.Advance(400);
    }

    // The middle of a control in the bar's client pixels.
    static PointPx Centre(const Control& control) {
        const PointTw at = control.FormPosition();
        return {DefaultScale.Px(at.x + control.Width() / 2), DefaultScale.Px(at.y + control.Height() / 2)};
    }

    // What a test changes in the settings file LoadBar writes.
    std::function<void(BarSettingsRecord&)> editSettings;

    fake::FakePlatform os;
    Application app{os.platform()};
    // The application's shared state, under the names the windows use.
    SharedState& state = app.State();
    BarSettingsRecord& BarSettings = state.BarSettings;
    double& WindowsVersion = state.WindowsVersion;
    std::string& UiLanguage = state.UiLanguage;

private:
    BarWindow* bar_ = nullptr;
    int side_ = RightBar;
};

}  // namespace tav
