#include "startup/Application.h"

#include "bar/FrmSide.h"
#include "clock/FrmDate.h"
#include "config/FrmConfig.h"
#include "settings/SettingsFile.h"
#include "startup/FrmInicio.h"

namespace tav {

Application::Application(Platform& platform) : platform_(platform), monitors_(platform.desktop) {}

Application::~Application() = default;

void Application::Start() {
    SettleKilledSave(platform_.files);
    inicio_ = std::make_unique<FrmInicio>(*this);
    inicio_->Load();
    inicio_->SetVisible(true);
}

void Application::UnloadInicio() {
    platform_.windows.Post([this] { inicio_.reset(); });
}

// Making the window is a step of its own: it takes as long as any of the load's.
void Application::PrepareSide() {
    if (side_) return;
    if (!preparedSide_) {
        preparedSide_ = std::make_unique<FrmSide>(*this);
        return;
    }
    (void)preparedSide_->LoadStep();
}

FrmSide& Application::LoadSide() {
    if (!side_) {
        side_ = preparedSide_ ? std::move(preparedSide_) : std::make_unique<FrmSide>(*this);
        side_->Load();
    }
    return *side_;
}

FrmDate& Application::Date() {
    if (!date_) {
        date_ = std::make_unique<FrmDate>(*this);
        date_->Load();
    }
    return *date_;
}

void Application::UnloadDate() { date_.reset(); }

void Application::OpenConfig() {
    if (!config_) {
        ShowConfig();
        return;
    }
    UnloadConfig();
    platform_.windows.Post([this] { ShowConfig(); });
}

void Application::ShowConfig() {
    config_ = std::make_unique<FrmConfig>(*this);
    config_->Load();
    config_->SetVisible(true);
    // It has text boxes: it takes the keyboard, as a settings window does.
    config_->Native().Activate();
}

void Application::UnloadConfig() {
    if (!config_ || configClosing_) return;
    configClosing_ = true;
    platform_.windows.Post([this] {
        configClosing_ = false;
        config_.reset();
        ReloadSide();
    });
}

// The new bar reads the settings file again. A screenshot the Share charm asked for is still owed:
// the new bar takes it when its fade-out, started here, has ended.
void Application::ReloadSide() {
    const bool owed = side_ && side_->OwesScreenshot();
    side_.reset();
    FrmSide& bar = LoadSide();
    if (owed) bar.TakeOverScreenshot();
}

}  // namespace tav
