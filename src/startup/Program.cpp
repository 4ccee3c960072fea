#include "startup/Program.h"

#include "startup/Restart.h"

namespace tav {

namespace {
// The process a restart replaces ends right after it has started this one, though ending can take a
// few seconds on a busy system; the bound only keeps a hung one from holding up the new start.
constexpr unsigned ReplacedProcessWaitMs = 10000;
}  // namespace

std::unique_ptr<Application> RunTavolin(Platform& platform) {
    Process& process = platform.process;
    // Only a restart waits, and only for the process that started it.
    if (const auto replaced = ReplacedProcess(process.Arguments()); replaced && *replaced != process.Id()) {
        process.WaitForExit(*replaced, ReplacedProcessWaitMs);
    }
    if (!process.ClaimSingleInstance()) {
        process.SignalRunningInstance();
        process.Exit(0);
        return nullptr;
    }
    auto application = std::make_unique<Application>(platform);
    application->Start();
    return application;
}

}  // namespace tav
