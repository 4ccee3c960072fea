#include "startup/Application.h"

#include "bar/FrmSide.h"
#include "clock/FrmDate.h"
#include "settings/SettingsFile.h"
#include "startup/FrmInicio.h"

namespace tav {

Application::Application(Platform& platform) : platform_(platform) {}

Application::~Application() = default;

void Application::Start() {
    SettleKilledSave(platform_.files);
    inicio_ = std::make_unique<FrmInicio>(*this);
    inicio_->Load();
    inicio_->SetVisible(true);
    // The screen answers the D key, so it takes the keyboard; the other windows never do.
    inicio_->Native().Activate();
}

void Application::UnloadInicio() {
    platform_.windows.Post([this] { inicio_.reset(); });
}

FrmSide& Application::LoadSide() {
    if (!side_) {
        side_ = std::make_unique<FrmSide>(*this);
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

}  // namespace tav
