#include "startup/Application.h"

#include "bar/BarWindow.h"
#include "clock/ClockPanel.h"
#include "config/SettingsWindow.h"
#include "settings/SettingsFile.h"
#include "startup/CrashRecord.h"
#include "startup/StartupScreen.h"
#include "startup/SystemFacts.h"

namespace tav {

Application::Application(Platform& platform) : platform_(platform), monitors_(platform.desktop, platform.timers) {}

Application::~Application() = default;

void Application::Start() {
    SettleKilledSave(platform_.files);
    ReadSystemFacts(platform_, state_);
    TellOfCrashRecord(platform_, state_);
    startup_ = std::make_unique<StartupScreen>(*this);
    startup_->Load();
    startup_->SetVisible(true);
}

void Application::UnloadStartup() {
    platform_.windows.Post([this] { startup_.reset(); });
}

// Making the window is a step of its own: it takes as long as any of the load's.
void Application::PrepareBar() {
    if (bar_) return;
    if (!preparedBar_) {
        preparedBar_ = std::make_unique<BarWindow>(*this);
        return;
    }
    (void)preparedBar_->LoadStep();
}

BarWindow& Application::LoadBar() {
    if (!bar_) {
        bar_ = preparedBar_ ? std::move(preparedBar_) : std::make_unique<BarWindow>(*this);
        bar_->Load();
    }
    return *bar_;
}

void Application::OpenHighlightedTile() {
    if (bar_) bar_->OpenHighlightedTile();
}

ClockPanel& Application::Clock() {
    if (!clock_) {
        clock_ = std::make_unique<ClockPanel>(*this);
        clock_->Load();
    }
    return *clock_;
}

void Application::UnloadClock() { clock_.reset(); }

void Application::OpenSettingsWindow() {
    if (!settings_) {
        ShowSettingsWindow();
        return;
    }
    CloseSettingsWindow();
    platform_.windows.Post([this] { ShowSettingsWindow(); });
}

void Application::ShowSettingsWindow() {
    settings_ = std::make_unique<SettingsWindow>(*this);
    settings_->Load();
    settings_->SetVisible(true);
    // It has text boxes: it takes the keyboard, as a settings window does.
    settings_->Native().Activate();
}

void Application::CloseSettingsWindow() {
    if (!settings_ || settingsClosing_) return;
    settingsClosing_ = true;
    platform_.windows.Post([this] {
        settingsClosing_ = false;
        settings_.reset();
        ReloadBar();
    });
}

// The clock panel takes its background from the bar, which paints first.
void Application::FollowSystemColours() {
    const std::optional<SystemColours> colours = platform_.desktop.HighContrastColours();
    if (colours == state_.HighContrast) return;
    state_.HighContrast = colours;
    for (BarWindow* bar : {bar_.get(), preparedBar_.get()}) {
        if (bar) bar->PaintColours();
    }
    if (clock_) clock_->PaintColours();
    if (settings_) settings_->PaintWindowColour();
}

// The new bar reads the settings file again. A screenshot the Share charm asked for is still owed:
// the new bar takes it when its fade-out, started here, has ended.
void Application::ReloadBar() {
    const bool owed = bar_ && bar_->OwesScreenshot();
    bar_.reset();
    BarWindow& bar = LoadBar();
    if (owed) bar.TakeOverScreenshot();
}

}  // namespace tav
