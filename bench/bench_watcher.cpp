// The cost of the edge watcher's 100 ms tick while the bar is closed and the pointer is away from
// the edge: its time, and the heap allocations, repaints, moves, alpha changes, timer starts and
// questions to the desktop (monitors, foreground window) it causes, all of which must be zero. The
// 10 ms timers are fired after each tick too, in case the tick started one. Beside it, 100 ms of the
// bar opened to stay and left still: the same counts, and how many timers fire in that time.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>

#include "CountingAllocator.h"
#include "bar/BarWindow.h"
#include "fake/FakePlatform.h"
#include "settings/BarSettings.h"
#include "startup/Application.h"

namespace {

using namespace tav;

// Window timers that the benchmark fires by hand. They keep their timers in a fixed table, so the
// timers themselves allocate nothing and every allocation counted is the program's.
class HandTimers final : public Timers {
public:
    Handle Start(unsigned intervalMs, TimerSink& sink) override {
        ++starts;
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            if (slots_[i].sink == nullptr) {
                slots_[i] = {intervalMs, &sink};
                return i + 1;
            }
        }
        std::abort();
    }
    void Stop(Handle handle) override { slots_[handle - 1] = {}; }

    long long starts = 0;

    long long fired = 0;

    // Fires once every timer that runs with this interval, as the message loop would.
    void Fire(unsigned intervalMs) {
        for (Slot& slot : slots_) {
            if (slot.sink != nullptr && slot.interval == intervalMs) {
                ++fired;
                slot.sink->OnTimer();
            }
        }
    }

private:
    struct Slot {
        unsigned interval = 0;
        TimerSink* sink = nullptr;
    };
    std::array<Slot, 16> slots_{};
};

// A loaded bar, closed, with the pointer in the middle of the screen.
struct ClosedBar {
    explicit ClosedBar(int openMode) {
        app.State().WindowsVersion = 10.0;
        fp.input.SetCursor(640, 400);
        bar = &app.LoadBar();
        app.State().BarSettings.OpenMode = openMode;
        window = fp.windows.FindByTitle("Tavolin");
        for (int i = 0; i < 3; ++i) Cycle();  // the first ticks close the bar and unload the panel
    }
    void Cycle() {
        timers.Fire(100);
        timers.Fire(10);
    }
    // 100 ms of an open bar: one watcher tick and ten of the 10 ms timers.
    void HundredMs() {
        timers.Fire(100);
        for (int i = 0; i < 10; ++i) timers.Fire(10);
    }

    fake::FakePlatform fp;
    HandTimers timers;
    Platform platform{fp.windows, timers,    fp.input, fp.shell,   fp.tray,    fp.files, fp.fonts,  fp.locale,
                      fp.clock,   fp.system, fp.dialogs, fp.clipboard, fp.power, fp.capture, fp.process, fp.desktop};
    Application app{platform};
    BarWindow* bar = nullptr;
    fake::FakeWindow* window = nullptr;
};

void BM_ClosedWatcherTick(benchmark::State& state) {
    ClosedBar closed(static_cast<int>(state.range(0)));
    if (closed.bar->Width() != 1 || closed.bar->Visible()) state.SkipWithError("the bar did not close");
    const long long allocated = bench::HeapAllocations();
    const int invalidated = closed.window->InvalidateCount();
    const std::size_t moved = closed.window->BoundsHistory().size();
    const std::size_t faded = closed.window->AlphaHistory().size();
    const long long started = closed.timers.starts;
    const auto asked = [&] { return closed.fp.desktop.queries + closed.fp.desktop.monitorReads; };
    const int askedBefore = asked();
    for (auto _ : state) closed.Cycle();
    const double ticks = static_cast<double>(state.iterations());
    const auto perTick = [&](double count) { return benchmark::Counter(count / ticks); };
    state.counters["allocs"] = perTick(static_cast<double>(bench::HeapAllocations() - allocated));
    state.counters["repaints"] = perTick(closed.window->InvalidateCount() - invalidated);
    state.counters["moves"] = perTick(static_cast<double>(closed.window->BoundsHistory().size() - moved));
    state.counters["alphas"] = perTick(static_cast<double>(closed.window->AlphaHistory().size() - faded));
    state.counters["timer_starts"] = perTick(static_cast<double>(closed.timers.starts - started));
    state.counters["desktop_queries"] = perTick(asked() - askedBefore);
    state.counters["panel"] = closed.app.LoadedClock() != nullptr ? 1 : 0;
    state.SetLabel(state.range(0) == 0 ? "move-cursor mode" : "click mode");
}
BENCHMARK(BM_ClosedWatcherTick)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

void BM_OpenStill100ms(benchmark::State& state) {
    ClosedBar bar(0);
    bar.window->TrayMessage(TraySelect);  // a left click, as a shell of the icon's version 4 reports it
    for (int i = 0; i < 30; ++i) bar.HundredMs();  // the slide-in and the fade-in end
    fake::FakeWindow* panel = bar.fp.windows.FindByTitle("Tavolin clock");
    if (!bar.bar->Visible() || panel == nullptr) state.SkipWithError("the bar did not open");
    const auto repaints = [&] { return bar.window->InvalidateCount() + (panel ? panel->InvalidateCount() : 0); };
    const auto moves = [&] { return bar.window->BoundsHistory().size() + (panel ? panel->BoundsHistory().size() : 0); };
    const long long allocated = bench::HeapAllocations();
    const int invalidated = repaints();
    const std::size_t moved = moves();
    const long long fired = bar.timers.fired;
    for (auto _ : state) bar.HundredMs();
    const double spans = static_cast<double>(state.iterations());
    const auto perSpan = [&](double count) { return benchmark::Counter(count / spans); };
    state.counters["allocs"] = perSpan(static_cast<double>(bench::HeapAllocations() - allocated));
    state.counters["repaints"] = perSpan(repaints() - invalidated);
    state.counters["moves"] = perSpan(static_cast<double>(moves() - moved));
    state.counters["timer_ticks"] = perSpan(static_cast<double>(bar.timers.fired - fired));
}
BENCHMARK(BM_OpenStill100ms)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
