#include <windows.h>

#include "platform/win32/Win32Platform.h"
#include "startup/Program.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    try {
        tav::Win32Platform platform(instance);
        // The windows go before the platform they use.
        const auto application = tav::RunTavolin(platform.Get());
        return platform.RunMessageLoop();
    } catch (...) {
        // Nothing is open that could tell the user; end as a failed start.
        return 1;
    }
}
