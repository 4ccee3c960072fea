#include <windows.h>

#include <cstdlib>
#include <exception>

#include "platform/win32/CrashRecorder.h"
#include "platform/win32/SystemFunction.h"
#include "platform/win32/Win32Platform.h"
#include "startup/Program.h"

#if defined(__GLIBCXX__)
// GCC's default terminate handler writes the uncaught exception's type to the console with its
// demangler, which alone is a tenth of the exe; a program without a console shows nothing of it, so
// ending at once does the same for the user. This definition keeps the library's out of the link.
void __gnu_cxx::__verbose_terminate_handler() { std::abort(); }
#endif

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    tav::SearchDllsInSystemFolderOnly();
    try {
        tav::Win32Platform platform(instance);
        // The windows go before the platform they use.
        const auto application = tav::RunTavolin(platform.Get());
        return platform.RunMessageLoop();
    } catch (const std::exception& error) {
        // Nothing is open that could tell the user; the next start tells of the record.
        tav::RecordFailure(error.what());
        return 1;
    } catch (...) {
        tav::RecordFailure("an exception of no known kind");
        return 1;
    }
}
