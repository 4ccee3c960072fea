// Opens and closes the settings window 20 times from the bar, as a right click on the bar's background
// does, and prints the time from the click to the window's first frame (its load and one paint) beside
// the time a plain window with the same child windows, as the first frame showed them, takes to be made
// and drawn; the time from the click to the window at rest (grown and slid in, its controls in place
// and drawn; the opening is designed to take 170 ms) beside a plain copy of the window at rest making
// the same opening with its child windows moved at every step; and the
// process's GDI and USER objects after the first cycle and after the last. GetGuiResources gives 0
// where the system does not count them (Wine), so the handles the Win32 layer's own wrappers hold are
// printed beside them.
// Writes the figures to bench_config.txt beside the exe too.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "WindowCopy.h"
#include "bar/BarWindow.h"
#include "config/SettingsWindow.h"
#include "platform/win32/GuiObjects.h"
#include "platform/win32/KnownPaths.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/Win32Window.h"
#include "startup/Application.h"

namespace {

constexpr int Cycles = 20;

// Runs the message loop until `done` holds after a message.
template <typename Done>
void PumpUntil(Done done) {
    MSG message{};
    while (!done() && ::GetMessageW(&message, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
}

// Runs the message loop for a while: the timers, the paints and the posted unloads.
void Pump(DWORD ms) {
    const ULONGLONG end = ::GetTickCount64() + ms;
    MSG message{};
    while (::GetTickCount64() < end) {
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
        ::Sleep(1);
    }
}

double Milliseconds(LARGE_INTEGER from, LARGE_INTEGER to) {
    LARGE_INTEGER frequency;
    ::QueryPerformanceFrequency(&frequency);
    return static_cast<double>(to.QuadPart - from.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    tav::Win32Platform platform(instance);
    std::vector<double> times, plain, atRest, plainOpening;
    std::vector<tav::bench::WindowCopy> firstFrame, rest;
    tav::GuiObjects first{}, last{};
    {
        tav::Application app(platform.Get());
        // What the start-up screen would have set.
        app.State().UiLanguage = "ENGLISH";
        app.State().WindowsVersion = 10.0;
        app.LoadBar();
        Pump(300);
        for (int cycle = 1; cycle <= Cycles; ++cycle) {
            const HWND bar = tav::HandleOf(&app.Bar()->Native());
            const LPARAM background = MAKELPARAM(50, 5);
            LARGE_INTEGER start, painted, settled;
            ::QueryPerformanceCounter(&start);
            ::SendMessageW(bar, WM_RBUTTONDOWN, MK_RBUTTON, background);
            ::SendMessageW(bar, WM_RBUTTONUP, 0, background);
            if (!app.Settings()) return 1;
            const HWND settings = tav::HandleOf(&app.Settings()->Native());
            ::RedrawWindow(settings, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
            ::QueryPerformanceCounter(&painted);
            times.push_back(Milliseconds(start, painted));
            if (cycle == 1) firstFrame = tav::bench::CopyWindowTree(settings);
            PumpUntil([&] { return !app.Settings()->Opening(); });
            ::RedrawWindow(settings, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
            ::QueryPerformanceCounter(&settled);
            atRest.push_back(Milliseconds(start, settled));
            if (cycle == 1) rest = tav::bench::CopyWindowTree(settings);
            Pump(100);
            app.CloseSettingsWindow();
            Pump(300);
            (cycle == 1 ? first : last) = tav::CountGuiObjects();
        }
    }
    const int dpi = [] {
        const HDC screen = ::GetDC(nullptr);
        const int logPixels = ::GetDeviceCaps(screen, LOGPIXELSX);
        ::ReleaseDC(nullptr, screen);
        return logPixels;
    }();
    for (int cycle = 1; cycle <= Cycles; ++cycle) {
        plain.push_back(tav::bench::TimePlainCopy(firstFrame, instance));
        Pump(100);
        plainOpening.push_back(tav::bench::TimePlainOpening(rest, instance, dpi));
        Pump(100);
    }
    for (std::vector<double>* figures : {&times, &plain, &atRest, &plainOpening}) {
        std::sort(figures->begin(), figures->end());
    }
    char report[2048];
    std::snprintf(report, sizeof report,
                  "settings window, right click to first frame over %d openings: median %.2f ms, fastest %.2f ms, "
                  "slowest %.2f ms\n"
                  "plain window with the same %u child windows, made and drawn: median %.2f ms, fastest %.2f ms, "
                  "slowest %.2f ms\n"
                  "settings window, right click to at rest over %d openings: median %.2f ms, fastest %.2f ms, "
                  "slowest %.2f ms\n"
                  "plain copy at rest doing the opening with its child windows moved: median %.2f ms, fastest "
                  "%.2f ms, slowest %.2f ms\n"
                  "after cycle 1:  GDI objects %lu, USER objects %lu (GetGuiResources); owned by the Win32 layer: "
                  "%ld GDI objects, %ld windows\n"
                  "after cycle %d: GDI objects %lu, USER objects %lu (GetGuiResources); owned by the Win32 layer: "
                  "%ld GDI objects, %ld windows\n",
                  Cycles, times[times.size() / 2], times.front(), times.back(),
                  static_cast<unsigned>(firstFrame.size() - 1),
                  plain[plain.size() / 2], plain.front(), plain.back(), Cycles, atRest[atRest.size() / 2],
                  atRest.front(), atRest.back(), plainOpening[plainOpening.size() / 2], plainOpening.front(),
                  plainOpening.back(), first.gdi, first.user, first.ownedGdi,
                  first.ownedWindows, Cycles, last.gdi, last.user, last.ownedGdi, last.ownedWindows);
    std::fputs(report, stdout);
    // Beside the exe: the program makes the system folder its current one from the start.
    std::wstring path = tav::ModulePath();
    path.replace(path.find_last_of(L'\\') + 1, std::wstring::npos, L"bench_config.txt");
    if (FILE* out = _wfopen(path.c_str(), L"w")) {
        std::fputs(report, out);
        std::fclose(out);
    }
    return 0;
}
