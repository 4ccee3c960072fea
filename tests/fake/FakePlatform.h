#pragma once
#include "fake/FakeDesktop.h"
#include "fake/FakeFiles.h"
#include "fake/FakeFonts.h"
#include "fake/FakeInput.h"
#include "fake/FakeLocale.h"
#include "fake/FakeShell.h"
#include "fake/FakeSystem.h"
#include "fake/FakeTimers.h"
#include "fake/FakeTray.h"
#include "fake/FakeWindowSystem.h"
#include "platform/Platform.h"

namespace tav::fake {

// One fake of every system service, wired together: timer handlers and window messages run the
// posted tasks after them, fonts and screen captures use the scratch drive, and the program folder
// and the Pictures folder exist on it.
class FakePlatform {
public:
    FakePlatform();
    FakePlatform(const FakePlatform&) = delete;
    FakePlatform& operator=(const FakePlatform&) = delete;

    Platform& platform() { return platform_; }

    // The windows are declared first so that they outlive everything that may hold a window.
    FakeWindowSystem windows;
    // Before the fakes that keep files on the scratch drive.
    FakeFiles files;
    FakeTimers timers;
    FakeInput input;
    FakeShell shell;
    FakeTray tray;
    FakeFonts fonts;
    FakeLocale locale;
    FakeClock clock;
    FakeSystemInfo system;
    FakeDialogs dialogs;
    FakeClipboard clipboard;
    FakePower power;
    FakeScreenCapture capture;
    FakeProcess process;
    FakeDesktop desktop;

private:
    Platform platform_;
};

}  // namespace tav::fake
