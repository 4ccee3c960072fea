#pragma once
#include "platform/Desktop.h"
#include "platform/Files.h"
#include "platform/Fonts.h"
#include "platform/Input.h"
#include "platform/Locale.h"
#include "platform/Shell.h"
#include "platform/System.h"
#include "platform/Timers.h"
#include "platform/Tray.h"
#include "platform/Window.h"

namespace tav {

// Every operating-system service the program uses. The windows get one of these; the Win32
// build fills it with the real implementations, the tests with fakes.
struct Platform {
    WindowSystem& windows;
    Timers& timers;
    Input& input;
    Shell& shell;
    Tray& tray;
    Files& files;
    Fonts& fonts;
    Locale& locale;
    Clock& clock;
    SystemInfo& system;
    Dialogs& dialogs;
    Clipboard& clipboard;
    Power& power;
    ScreenCapture& capture;
    Process& process;
    Desktop& desktop;
};

}  // namespace tav
