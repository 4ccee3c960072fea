#include "startup/Program.h"

#include "startup/CrashRecord.h"
#include "startup/Restart.h"

namespace tav {

namespace {

// The process a restart replaces ends right after it has started this one, though ending can take a
// few seconds on a busy system; the bound only keeps a hung one from holding up the new start.
constexpr unsigned ReplacedProcessWaitMs = 10000;
// How long a second start waits for a running instance that takes no open request, and the steps it
// waits in: for an answer to the request, then for the instance to end.
constexpr unsigned HandOverWaitMs = 5000;
constexpr unsigned HandOverStepMs = 250;

// True when a window of the running instance took the open request. An instance that takes none is
// making its first window, or it is ending: the start asks again while it waits for the instance to
// end, and after a few seconds it runs itself, so that a start never ends without a bar standing.
bool HandedOver(Process& process) {
    for (unsigned waited = 0;; waited += 2 * HandOverStepMs) {
        if (process.SignalRunningInstance(HandOverStepMs)) return true;
        if (waited >= HandOverWaitMs || process.ClaimSingleInstance(HandOverStepMs)) return false;
    }
}

}  // namespace

std::unique_ptr<Application> RunTavolin(Platform& platform) {
    Process& process = platform.process;
    process.RecordCrashesIn(CrashRecordPath(platform.files));
    // Only a restart waits, and only for the process that started it.
    if (const auto replaced = ReplacedProcess(process.Arguments()); replaced && *replaced != process.Id()) {
        process.WaitForExit(*replaced, ReplacedProcessWaitMs);
    }
    if (!process.ClaimSingleInstance(0) && HandedOver(process)) {
        process.Exit(0);
        return nullptr;
    }
    auto application = std::make_unique<Application>(platform);
    application->Start();
    return application;
}

}  // namespace tav
