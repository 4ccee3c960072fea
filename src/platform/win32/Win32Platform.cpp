#include "platform/win32/Win32Platform.h"

#include <string>

#include "platform/win32/KnownPaths.h"

namespace tav {

namespace {

// The process starts in the folder of whatever started it (a command prompt's, a download folder),
// where the shell and the loader look for what a name alone gives; the system folder holds only the
// system's own.
void LeaveStartFolder() {
    const std::wstring system = SystemFolder();
    if (!system.empty()) ::SetCurrentDirectoryW(system.c_str());
}

}  // namespace

Win32Platform::Win32Platform(HINSTANCE instance)
    : dpiAwareness_(BecomeDpiAware()),
      pictures_(instance),
      dispatcher_(instance),
      windows_(WindowServices{instance, dispatcher_, fonts_, pictures_}),
      shell_(pictures_),
      tray_(pictures_),
      fontServices_(fonts_),
      clipboard_(dispatcher_.Window()),
      desktop_(dpiAwareness_),
      platform_{windows_, dispatcher_, input_,   shell_,     tray_,  files_,  fontServices_, locale_,
                clock_,   system_,     dialogs_, clipboard_, power_, capture_, process_, desktop_} {
    LeaveStartFolder();
}

int Win32Platform::RunMessageLoop() {
    MSG message{};
    for (;;) {
        const BOOL result = ::GetMessageW(&message, nullptr, 0, 0);
        if (result == 0) return static_cast<int>(message.wParam);
        // GetMessageW gives -1 on an error, which a plain truth test would take for a message.
        if (result == -1) return 1;
        // As a dialog's loop does: Tab and Escape are the window's before its controls see them.
        if (Win32Window::TakeDialogKey(message)) continue;
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
}

}  // namespace tav
