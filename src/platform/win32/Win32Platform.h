#pragma once
#include <windows.h>

#include "platform/Platform.h"
#include "platform/win32/Com.h"
#include "platform/win32/Dispatcher.h"
#include "platform/win32/FontCache.h"
#include "platform/win32/Pictures.h"
#include "platform/win32/Win32Services.h"
#include "platform/win32/Win32Window.h"

namespace tav {

// Every system service of the process on the Win32 API, on the thread that creates it, which
// becomes the user-interface thread.
class Win32Platform {
public:
    explicit Win32Platform(HINSTANCE instance);
    Win32Platform(const Win32Platform&) = delete;
    Win32Platform& operator=(const Win32Platform&) = delete;

    Platform& Get() noexcept { return platform_; }
    // Runs until WM_QUIT and returns its exit code.
    int RunMessageLoop();

private:
    // Before the first window.
    DpiAwareness dpiAwareness_;
    ComApartment com_;
    FontCache fonts_;
    Pictures pictures_;
    Dispatcher dispatcher_;
    Win32WindowSystem windows_;
    Win32Input input_;
    Win32Shell shell_;
    Win32Tray tray_;
    Win32Files files_;
    Win32Fonts fontServices_;
    Win32Locale locale_;
    Win32Clock clock_;
    Win32SystemInfo system_;
    Win32Dialogs dialogs_;
    Win32Clipboard clipboard_;
    Win32Power power_;
    Win32ScreenCapture capture_;
    Win32Process process_;
    Win32Desktop desktop_;
    Platform platform_;
};

}  // namespace tav
