#pragma once
#include <memory>

#include "platform/Platform.h"
#include "settings/BarSettings.h"
#include "ui/MonitorList.h"

namespace tav {

class SettingsWindow;
class ClockPanel;
class StartupScreen;
class BarWindow;

// The windows of the process. A window is loaded by creating it and unloaded by destroying it;
// an unload asked for from inside one of the window's own handlers happens once that handler has
// returned.
class Application {
public:
    explicit Application(Platform& platform);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    Platform& Services() const { return platform_; }
    // The settings and the values every window shares; one instance for the application's life.
    SharedState& State() { return state_; }
    // The desktop's monitors, read once and again when they change; one list for every window.
    MonitorList& Monitors() { return monitors_; }

    // Opens the first window of the process, the start-up screen.
    void Start();

    StartupScreen* Startup() const { return startup_.get(); }
    // Unloads the start-up screen once the running handler has returned (it asks from its own).
    void UnloadStartup();

    // Builds the bar window's hidden parts one step a call while the start-up screen shows; the bar
    // is not loaded, and Bar() stays empty, until LoadBar.
    void PrepareBar();
    // Loads the bar window if it is not loaded, going on from what PrepareBar built. The closed bar
    // stays hidden until it opens, so that its first opening slides in like every later one.
    BarWindow& LoadBar();
    BarWindow* Bar() const { return bar_.get(); }

    // Enter on the clock panel: the bar opens its highlighted tile.
    void OpenHighlightedTile();

    // The clock panel; touching it while it is unloaded loads it (hidden).
    ClockPanel& Clock();
    ClockPanel* LoadedClock() const { return clock_.get(); }
    // Not from the panel's own handlers: it is destroyed at once.
    void UnloadClock();

    // Shows a new settings window; one that is loaded is unloaded first.
    void OpenSettingsWindow();
    SettingsWindow* Settings() const { return settings_.get(); }
    // Unloads the settings window once the running handler has returned, then unloads the bar and
    // loads it again, so that it reads the settings file anew.
    void CloseSettingsWindow();

    // High contrast went on or off, or the system's colours changed (each window hears of it): the
    // windows loaded paint with what the system has now.
    void FollowSystemColours();

private:
    void ShowSettingsWindow();
    void ReloadBar();

    Platform& platform_;
    SharedState state_;
    MonitorList monitors_;
    std::unique_ptr<StartupScreen> startup_;
    std::unique_ptr<BarWindow> bar_;
    std::unique_ptr<BarWindow> preparedBar_;
    std::unique_ptr<ClockPanel> clock_;
    std::unique_ptr<SettingsWindow> settings_;
    bool settingsClosing_ = false;
};

}  // namespace tav
