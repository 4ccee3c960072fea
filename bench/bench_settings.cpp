// Time to read and to write the settings file, on the scratch drive of the fake platform (a real
// folder), each beside the same bytes read or written through the same file layer alone.
#include <benchmark/benchmark.h>

#include <string>

#include "fake/FakePlatform.h"
#include "settings/Defaults.h"
#include "settings/SettingsFile.h"

namespace {

using tav::fake::FakePlatform;

void PrepareDefaults() {
    tav::ResetSettingsGlobals();
    tav::WindowsVersion = 10.0;
    tav::UiLanguage = "ENGLISH";
    tav::UserName = "ana";
    tav::ApplyEarlyDefaults();
    tav::ApplyTileAndColorDefaults();
}

void BM_LoadSettings(benchmark::State& state) {
    FakePlatform fp;
    PrepareDefaults();
    tav::SaveSettings(fp.platform());
    for (auto _ : state) {
        benchmark::DoNotOptimize(tav::ReadSettingsFile(fp.files, fp.locale));
    }
}
BENCHMARK(BM_LoadSettings)->Unit(benchmark::kMicrosecond);

void BM_SaveSettings(benchmark::State& state) {
    FakePlatform fp;
    PrepareDefaults();
    for (auto _ : state) tav::SaveSettings(fp.platform());
}
BENCHMARK(BM_SaveSettings)->Unit(benchmark::kMicrosecond);

// The yardsticks: what the file layer costs for the same file, without the settings code.
void BM_ReadSameBytes(benchmark::State& state) {
    FakePlatform fp;
    PrepareDefaults();
    tav::SaveSettings(fp.platform());
    const std::string path = tav::SettingsFilePath(fp.files);
    for (auto _ : state) benchmark::DoNotOptimize(fp.files.Read(path));
}
BENCHMARK(BM_ReadSameBytes)->Unit(benchmark::kMicrosecond);

void BM_WriteSameBytes(benchmark::State& state) {
    FakePlatform fp;
    PrepareDefaults();
    const std::string path = tav::SettingsFilePath(fp.files);
    const std::string bytes = tav::SettingsText(tav::BarSettings, fp.locale);
    for (auto _ : state) benchmark::DoNotOptimize(fp.files.WriteReplacing(path, bytes));
}
BENCHMARK(BM_WriteSameBytes)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
