#include "startup/Application.h"

#include "bar/FrmSide.h"

namespace tav {

Application::Application(Platform& platform) : platform_(platform) {}

Application::~Application() = default;

void Application::Start() { ShowSide(); }

FrmSide& Application::ShowSide() {
    if (!side_) {
        side_ = std::make_unique<FrmSide>(*this);
        side_->Load();
    }
    side_->SetVisible(true);
    return *side_;
}

}  // namespace tav
