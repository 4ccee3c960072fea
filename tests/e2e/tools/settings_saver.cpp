// Test helper run under Wine from Tavolin.exe's folder: saves the settings file with the program's
// own writer, as the settings window does, so that a test can kill a save at any moment.
//
//   settings_saver.exe a       one save of the settings "a" (a right bar); exit code 0 saved, 1 failed,
//                              3 failed for a full disk, 4 refused although the folder's rights allow it
//   settings_saver.exe b       the same with the settings "b" (a left bar)
//   settings_saver.exe loop    saves "a" and "b" in turn until it is killed
//
// Both are complete 39-line files with one long tile folder, so that a save takes long enough for a
// kill to land inside it.
#include <string>

#include "platform/win32/Win32Services.h"
#include "settings/BarSettings.h"
#include "settings/Defaults.h"
#include "settings/SettingsFile.h"

namespace {

tav::BarSettingsRecord Choose(char which) {
    using namespace tav;
    SharedState state;
    state.WindowsVersion = 10.0;
    state.UiLanguage = "ENGLISH";
    state.UserName = "e2e";
    ApplyEarlyDefaults(state);
    ApplyTileAndColorDefaults(state);
    BarSettingsRecord& s = state.BarSettings;
    s.BarSide = which == 'a' ? 0 : 1;
    s.TileName[0] = which == 'a' ? "Old" : "New";
    s.TileFolder[6] = "C:\\" + std::string(256 * 1024, which == 'a' ? 'A' : 'B');
    return s;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring mode = argc > 1 ? argv[1] : L"";
    tav::Win32Files files;
    tav::Win32Locale locale;
    if (mode == L"a" || mode == L"b") {
        switch (tav::WriteSettingsFile(files, locale, Choose(static_cast<char>(mode[0])))) {
        case tav::WriteResult::Written: return 0;
        case tav::WriteResult::DiskFull: return 3;
        case tav::WriteResult::Blocked: return 4;
        case tav::WriteResult::Failed: return 1;
        }
        return 1;
    }
    if (mode != L"loop") return 2;
    for (char which = 'a';; which = which == 'a' ? 'b' : 'a') {
        (void)tav::WriteSettingsFile(files, locale, Choose(which));
    }
}
