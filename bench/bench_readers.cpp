// What the settings window's own work costs natively, on the fake platform, once it has slid in: a
// paint (its drawing recorded on the fake's canvas) while no screen reader has asked for the window, and
// one while a UI Automation client has (the window then describes its elements again at each paint);
// and a mouse move, which asks which control lies under the pointer and whether anything covers it. The
// moves go round a grid of points over the whole window, one point a move.
#include <benchmark/benchmark.h>

#include <vector>

#include "config/SettingsWindow.h"
#include "fake/FakePlatform.h"
#include "startup/Application.h"

namespace {

using namespace tav;

// A bar loaded on the right edge, and the settings window opened from it by a right click on the bar's
// background, slid in and at rest.
struct OpenSettings {
    OpenSettings() {
        app.State().WindowsVersion = 10.0;
        app.State().UiLanguage = "ENGLISH";
        fp.input.SetCursor(640, 400);
        app.LoadBar();
        fp.timers.Advance(250);
        fp.windows.FindByTitle("Tavolin")->Click(RightButton, {50, 5});
        fp.timers.Advance(400);
        window = fp.windows.FindByTitle(SettingsWindow::Title);
        if (window != nullptr) window->Paint();
    }

    fake::FakePlatform fp;
    Application app{fp.platform()};
    fake::FakeWindow* window = nullptr;
};

void BM_SettingsPaint(benchmark::State& state) {
    OpenSettings open;
    if (open.window == nullptr) {
        state.SkipWithError("the settings window did not open");
        return;
    }
    const bool client = state.range(0) != 0;
    if (client) open.window->AccessibleClientAsks();
    for (auto _ : state) benchmark::DoNotOptimize(open.window->Paint());
    if (client && open.window->Accessible().elements.empty()) state.SkipWithError("the client found nothing");
    state.SetLabel(client ? "a screen reader asked" : "no screen reader");
}
BENCHMARK(BM_SettingsPaint)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_SettingsMouseMove(benchmark::State& state) {
    OpenSettings open;
    if (open.window == nullptr) {
        state.SkipWithError("the settings window did not open");
        return;
    }
    const RectPx bounds = open.window->Bounds();
    std::vector<PointPx> grid;
    for (int y = 5; y < bounds.height; y += 23) {
        for (int x = 5; x < bounds.width; x += 23) grid.push_back({x, y});
    }
    std::size_t next = 0;
    for (auto _ : state) {
        open.window->MouseMove(0, grid[next]);
        next = (next + 1) % grid.size();
    }
    state.counters["points"] = static_cast<double>(grid.size());
}
BENCHMARK(BM_SettingsMouseMove)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
