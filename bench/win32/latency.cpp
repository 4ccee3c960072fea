// The latency a user sees: makes a gesture with SendInput, as the keyboard and the mouse do, watches a
// rectangle of the screen every millisecond and prints how long after the gesture the rectangle first
// changed (the first pixel) and when it last changed before standing still for half a second (at rest).
// The gesture's time and the pixels' are read on one clock (QueryPerformanceCounter).
//
//   bench_latency.exe <rounds> key|edge <left> <top> <width> <height> [<title> [<title gone>]]
//
// With a title, it first waits for a window of that title to exist and, with the second, for the window
// of the second title to be gone (Tavolin's start-up screen).
// key: Win+Shift+B, with the pointer in the middle of the screen; pressed again to close what it opened.
// edge: the pointer rests on the right edge's middle, then a press held 250 ms as a person's click lasts;
// the pointer then goes to the middle of the screen, beyond what opened, which closes it.
// Each round waits for the rectangle to be as it was before the first gesture and still, then gestures.
// Prints two lines: "<gesture> first pixel: median M ms, fastest F ms, slowest S ms (each in order: ...)"
// and the same for "at rest". Exit code 1 when a round saw no change or the rectangle never came back.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

namespace {

constexpr double StillMs = 500;      // unchanged this long after a change: at rest
constexpr double RoundLimitMs = 3000;  // no change within this long: the gesture did nothing
constexpr double BackLimitMs = 5000;
constexpr double ClickMs = 250;
constexpr ULONGLONG ReadyLimitMs = 30000;

double Now() {
    static const double frequency = [] {
        LARGE_INTEGER f;
        ::QueryPerformanceFrequency(&f);
        return static_cast<double>(f.QuadPart);
    }();
    LARGE_INTEGER counter;
    ::QueryPerformanceCounter(&counter);
    return static_cast<double>(counter.QuadPart) * 1000.0 / frequency;
}

// One copy of the watched rectangle of the screen, as 32-bit pixels.
class Watch {
public:
    Watch(RECT area) : area_(area), screen_(::GetDC(nullptr)), memory_(::CreateCompatibleDC(screen_)) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = Width();
        info.bmiHeader.biHeight = -Height();
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        bitmap_ = ::CreateDIBSection(memory_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        bits_ = static_cast<const unsigned char*>(bits);
        old_ = ::SelectObject(memory_, bitmap_);
    }
    ~Watch() {
        ::SelectObject(memory_, old_);
        ::DeleteObject(bitmap_);
        ::DeleteDC(memory_);
        ::ReleaseDC(nullptr, screen_);
    }
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

    bool Ok() const { return bits_ != nullptr; }
    // The rectangle as the screen shows it now.
    std::vector<unsigned char> Take() {
        ::BitBlt(memory_, 0, 0, Width(), Height(), screen_, area_.left, area_.top, SRCCOPY);
        ::GdiFlush();
        return {bits_, bits_ + static_cast<size_t>(Width()) * static_cast<size_t>(Height()) * 4};
    }

private:
    int Width() const { return area_.right - area_.left; }
    int Height() const { return area_.bottom - area_.top; }

    RECT area_;
    HDC screen_;
    HDC memory_;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ old_ = nullptr;
    const unsigned char* bits_ = nullptr;
};

void MovePointer(int x, int y) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = MulDiv(x, 65535, ::GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = MulDiv(y, 65535, ::GetSystemMetrics(SM_CYSCREEN) - 1);
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    ::SendInput(1, &input, sizeof input);
}

void LeftButton(bool down) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
    ::SendInput(1, &input, sizeof input);
}

INPUT KeyInput(WORD key, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = static_cast<WORD>(::MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (key == VK_LWIN ? KEYEVENTF_EXTENDEDKEY : 0);
    return input;
}

void PressOpenKey() {
    const WORD keys[] = {VK_LWIN, VK_SHIFT, 'B'};
    std::vector<INPUT> inputs;
    for (const WORD key : keys) inputs.push_back(KeyInput(key, false));
    for (int i = 2; i >= 0; --i) inputs.push_back(KeyInput(keys[i], true));
    ::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// Waits until the rectangle shows `before` and stays so for a moment.
bool WaitForBefore(Watch& watch, const std::vector<unsigned char>& before) {
    const double start = Now();
    double sameSince = -1;
    while (Now() - start < BackLimitMs) {
        if (watch.Take() == before) {
            if (sameSince < 0) sameSince = Now();
            if (Now() - sameSince >= 300) return true;
        } else {
            sameSince = -1;
        }
        ::Sleep(5);
    }
    return false;
}

struct Seen {
    double firstPixel = -1;
    double atRest = -1;
};

// Samples the rectangle every millisecond from the gesture on; `release` (ms after the gesture, or
// negative) lets the mouse button go on the way.
Seen WatchRound(Watch& watch, const std::vector<unsigned char>& before, double gesture, double release) {
    Seen seen;
    std::vector<unsigned char> last = before;
    double lastChange = -1;
    for (;;) {
        const double now = Now();
        if (release >= 0 && now - gesture >= release) {
            LeftButton(false);
            release = -1;
        }
        std::vector<unsigned char> frame = watch.Take();
        const double at = Now() - gesture;
        if (frame != last) {
            if (seen.firstPixel < 0) seen.firstPixel = at;
            lastChange = at;
            last.swap(frame);
        }
        if (lastChange >= 0 && at - lastChange >= StillMs && release < 0) break;
        if (lastChange < 0 && at >= RoundLimitMs) break;
        ::Sleep(1);
    }
    seen.atRest = lastChange;
    return seen;
}

std::string Summary(std::vector<double> times) {
    std::string each;
    for (const double ms : times) {
        char text[32];
        std::snprintf(text, sizeof text, "%s%.1f", each.empty() ? "" : " ", ms);
        each += text;
    }
    std::sort(times.begin(), times.end());
    char line[128];
    std::snprintf(line, sizeof line, "median %.1f ms, fastest %.1f ms, slowest %.1f ms", times[times.size() / 2],
                  times.front(), times.back());
    return std::string(line) + " (each in order: " + each + ")";
}

bool WaitForWindows(const wchar_t* title, const wchar_t* gone) {
    const ULONGLONG deadline = ::GetTickCount64() + ReadyLimitMs;
    while (::GetTickCount64() < deadline) {
        if (::FindWindowW(nullptr, title) != nullptr && (gone == nullptr || ::FindWindowW(nullptr, gone) == nullptr)) {
            return true;
        }
        ::Sleep(10);
    }
    return false;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 7) {
        std::fputs("usage: bench_latency <rounds> key|edge <left> <top> <width> <height> [<title> [<title gone>]]\n",
                   stderr);
        return 2;
    }
    if (argc > 7 && !WaitForWindows(argv[7], argc > 8 ? argv[8] : nullptr)) {
        std::fputs("bench_latency: the program's windows did not come\n", stderr);
        return 1;
    }
    const int rounds = std::max(1, static_cast<int>(std::wcstol(argv[1], nullptr, 10)));
    const bool byKey = std::wcscmp(argv[2], L"key") == 0;
    const int left = static_cast<int>(std::wcstol(argv[3], nullptr, 10));
    const int top = static_cast<int>(std::wcstol(argv[4], nullptr, 10));
    const RECT area{left, top, left + static_cast<int>(std::wcstol(argv[5], nullptr, 10)),
                    top + static_cast<int>(std::wcstol(argv[6], nullptr, 10))};
    const int screenWidth = ::GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = ::GetSystemMetrics(SM_CYSCREEN);
    Watch watch(area);
    if (!watch.Ok()) return 1;
    MovePointer(screenWidth / 2, screenHeight / 2);
    ::Sleep(300);
    const std::vector<unsigned char> before = watch.Take();
    std::vector<double> firstPixels, rests;
    for (int round = 0; round < rounds; ++round) {
        if (!WaitForBefore(watch, before)) {
            std::fprintf(stderr, "round %d: the rectangle did not come back\n", round + 1);
            return 1;
        }
        double gesture;
        double release = -1;
        if (byKey) {
            gesture = Now();
            PressOpenKey();
        } else {
            // A tick of the watcher sees the pointer on the edge with the button up first. The press
            // comes at another moment of the program's 100 ms poll in each round.
            MovePointer(screenWidth - 1, screenHeight / 2);
            ::Sleep(static_cast<DWORD>(300 + round * 100 / rounds));
            gesture = Now();
            LeftButton(true);
            release = ClickMs;
        }
        const Seen seen = WatchRound(watch, before, gesture, release);
        if (seen.firstPixel < 0) {
            std::fprintf(stderr, "round %d: nothing changed\n", round + 1);
            return 1;
        }
        firstPixels.push_back(seen.firstPixel);
        rests.push_back(seen.atRest);
        if (byKey) {
            PressOpenKey();
        } else {
            MovePointer(screenWidth / 2, screenHeight / 2);
        }
    }
    const char* name = byKey ? "Win+Shift+B" : "edge click";
    std::printf("%s first pixel: %s\n", name, Summary(firstPixels).c_str());
    std::printf("%s at rest: %s\n", name, Summary(rests).c_str());
    return 0;
}
