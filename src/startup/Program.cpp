#include "startup/Program.h"

namespace tav {

namespace {
// A restart starts the new process just before the old one ends; give the old one time to go.
constexpr unsigned RestartWaitMs = 3000;
}  // namespace

std::unique_ptr<Application> RunTavolin(Platform& platform) {
    if (!platform.process.ClaimSingleInstance(RestartWaitMs)) {
        platform.process.SignalRunningInstance();
        platform.process.Exit(0);
        return nullptr;
    }
    auto application = std::make_unique<Application>(platform);
    application->Start();
    return application;
}

}  // namespace tav
