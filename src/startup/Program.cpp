#include "startup/Program.h"

#include "startup/Application.h"

namespace tav {

namespace {
// A restart starts the new process just before the old one ends; give the old one time to go.
constexpr unsigned RestartWaitMs = 3000;
}  // namespace

void RunTavolin(Platform& platform) {
    if (!platform.process.ClaimSingleInstance(RestartWaitMs)) {
        platform.process.SignalRunningInstance();
        platform.process.Exit(0);
        return;
    }
    // The windows live as long as the process; ending it runs no clean-up.
    static Application application(platform);
    application.Start();
}

}  // namespace tav
