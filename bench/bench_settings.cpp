// Time to read and to write the settings file, on the scratch drive of the fake platform (a real
// folder), each beside the same bytes read or written through the same file layer alone.
#include <benchmark/benchmark.h>

#include <string>

#include "fake/FakePlatform.h"
#include "settings/Defaults.h"
#include "settings/SettingsFile.h"

namespace {

using tav::fake::FakePlatform;

tav::SharedState Defaults() {
    tav::SharedState settings;
    settings.WindowsVersion = 10.0;
    settings.UiLanguage = "ENGLISH";
    settings.UserName = "ana";
    tav::ApplyEarlyDefaults(settings);
    tav::ApplyTileAndColorDefaults(settings);
    return settings;
}

void BM_LoadSettings(benchmark::State& state) {
    FakePlatform fp;
    tav::SharedState settings = Defaults();
    tav::SaveSettings(fp.platform(), settings);
    for (auto _ : state) {
        benchmark::DoNotOptimize(tav::ReadSettingsFile(fp.files, fp.locale, settings));
    }
}
BENCHMARK(BM_LoadSettings)->Unit(benchmark::kMicrosecond);

void BM_SaveSettings(benchmark::State& state) {
    FakePlatform fp;
    tav::SharedState settings = Defaults();
    for (auto _ : state) tav::SaveSettings(fp.platform(), settings);
}
BENCHMARK(BM_SaveSettings)->Unit(benchmark::kMicrosecond);

// The yardsticks: what the file layer costs for the same file, without the settings code.
void BM_ReadSameBytes(benchmark::State& state) {
    FakePlatform fp;
    tav::SharedState settings = Defaults();
    tav::SaveSettings(fp.platform(), settings);
    const std::string path = tav::SettingsFilePath(fp.files);
    for (auto _ : state) benchmark::DoNotOptimize(fp.files.Read(path));
}
BENCHMARK(BM_ReadSameBytes)->Unit(benchmark::kMicrosecond);

void BM_WriteSameBytes(benchmark::State& state) {
    FakePlatform fp;
    tav::SharedState settings = Defaults();
    const std::string path = tav::SettingsFilePath(fp.files);
    const std::string bytes = tav::SettingsText(settings.BarSettings, fp.locale);
    for (auto _ : state) benchmark::DoNotOptimize(fp.files.WriteReplacing(path, bytes));
}
BENCHMARK(BM_WriteSameBytes)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
