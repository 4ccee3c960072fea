// Time to read and to write the settings file, on the scratch drive of the fake platform (a real
// folder), and the size of the Windows build when it has been built.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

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

void PrintExeSize() {
    const std::filesystem::path exe = std::filesystem::path(TAVOLIN_SOURCE_DIR) / "build/windows/Tavolin.exe";
    std::error_code error;
    const auto size = std::filesystem::file_size(exe, error);
    if (error) {
        std::printf("Tavolin.exe: not built (%s)\n", exe.string().c_str());
    } else {
        std::printf("Tavolin.exe: %ju bytes (%.1f KiB)\n", static_cast<std::uintmax_t>(size), size / 1024.0);
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintExeSize();
    return 0;
}
