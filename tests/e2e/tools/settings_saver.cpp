// Test helper run under Wine from Tavolin.exe's folder: saves the settings file with the program's
// own writer, as the settings window does, so that a test can kill a save at any moment, or holds the
// file as a virus scanner does.
//
//   settings_saver.exe a       one save of the settings "a" (a right bar); exit code 0 saved, 1 failed,
//                              3 failed for a full disk, 4 refused although the folder's rights allow it
//   settings_saver.exe b       the same with the settings "b" (a left bar)
//   settings_saver.exe loop    saves "a" and "b" in turn until it is killed
//   settings_saver.exe many N  saves "a" and "b" in turn N times, one every 20 ms, as fast typing does;
//                              prints how many failed, exit code 0 when none did, else 1
//   settings_saver.exe hold MS opens Tavolin3.txt without sharing and prints "held"; once a save's
//                              temporary file shows beside it, keeps it open MS milliseconds more, then
//                              prints "released after <ms>" (the whole hold) and ends; exit code 1 when
//                              it could not open the file, 2 when no save came within a minute
//
// Both are complete 39-line files with one long tile folder, so that a save takes long enough for a
// kill to land inside it.
#include <cstdio>
#include <string>

#include "platform/win32/Handles.h"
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

// Whether a temporary file of a save to Tavolin3.txt lies beside it.
bool SaveUnderWay() {
    WIN32_FIND_DATAW entry{};
    const HANDLE search = ::FindFirstFileW(L"Tavolin3.txt*.tmp", &entry);
    if (search == INVALID_HANDLE_VALUE) return false;
    ::FindClose(search);
    return true;
}

int Hold(DWORD moreMs) {
    const tav::KernelHandle file =
        tav::OwnFileHandle(::CreateFileW(L"Tavolin3.txt", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    if (!file) return 1;
    const ULONGLONG start = ::GetTickCount64();
    std::printf("held\n");
    std::fflush(stdout);
    while (!SaveUnderWay()) {
        if (::GetTickCount64() - start > 60'000) return 2;
        ::Sleep(2);
    }
    ::Sleep(moreMs);
    std::printf("released after %llu\n", ::GetTickCount64() - start);
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring mode = argc > 1 ? argv[1] : L"";
    const unsigned long number = argc > 2 ? std::wcstoul(argv[2], nullptr, 10) : 0;
    if (mode == L"hold") return Hold(static_cast<DWORD>(number));
    tav::Win32Files files;
    tav::Win32Locale locale;
    if (mode == L"many") {
        unsigned long failed = 0;
        for (unsigned long n = 0; n < number; ++n) {
            if (tav::WriteSettingsFile(files, locale, Choose(n % 2 == 0 ? 'a' : 'b')) != tav::WriteResult::Written) {
                ++failed;
            }
            ::Sleep(20);
        }
        std::printf("%lu failed\n", failed);
        return failed == 0 ? 0 : 1;
    }
    if (mode == L"a" || mode == L"b") {
        switch (tav::WriteSettingsFile(files, locale, Choose(static_cast<char>(mode[0])))) {
        case tav::WriteResult::Written: return 0;
        case tav::WriteResult::DiskFull: return 3;
        case tav::WriteResult::Blocked: return 4;
        case tav::WriteResult::Failed:
        case tav::WriteResult::Refused: return 1;
        }
        return 1;
    }
    if (mode != L"loop") return 2;
    for (char which = 'a';; which = which == 'a' ? 'b' : 'a') {
        (void)tav::WriteSettingsFile(files, locale, Choose(which));
    }
}
