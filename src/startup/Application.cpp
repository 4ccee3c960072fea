#include "startup/Application.h"

#include "bar/FrmSide.h"
#include "startup/FrmInicio.h"

namespace tav {

Application::Application(Platform& platform) : platform_(platform) {}

Application::~Application() = default;

void Application::Start() {
    inicio_ = std::make_unique<FrmInicio>(*this);
    inicio_->Load();
    inicio_->SetVisible(true);
}

void Application::UnloadInicio() {
    platform_.windows.Post([this] { inicio_.reset(); });
}

FrmSide& Application::ShowSide() {
    if (!side_) {
        side_ = std::make_unique<FrmSide>(*this);
        side_->Load();
    }
    side_->SetVisible(true);
    return *side_;
}

}  // namespace tav
