// Time to read and to write the settings file, on the scratch drive of the fake platform (a real
// folder), each beside the same bytes read or written through the same file layer alone. The load
// takes a file of the saved 39 lines followed by as many more as the argument makes (a file edited
// by hand may run on); the save takes the 14 tile names and folders as long as the argument in bytes.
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

// The saved file, run on to `lines` lines with copies of a folder line.
void WriteFileOfLines(FakePlatform& fp, const tav::SharedState& settings, std::int64_t lines) {
    std::string bytes = tav::SettingsText(settings.BarSettings, fp.locale);
    for (std::int64_t n = 39; n < lines; ++n) bytes += "C:\\Users\\ana\\Documents\\Letters\r\n";
    fp.files.WriteFile(tav::SettingsFilePath(fp.files), bytes);
}

// The tile names and folders made `length` bytes long each.
tav::SharedState WithLongTexts(std::int64_t length) {
    tav::SharedState settings = Defaults();
    if (length == 0) return settings;
    for (int i = 0; i < tav::TileCount; ++i) {
        settings.BarSettings.TileName[i] = std::string(static_cast<std::size_t>(length), static_cast<char>('a' + i));
        settings.BarSettings.TileFolder[i] = std::string(static_cast<std::size_t>(length), static_cast<char>('A' + i));
    }
    return settings;
}

void FileSizes(benchmark::internal::Benchmark* b) { b->Arg(39)->Arg(10000)->Unit(benchmark::kMicrosecond); }
void TextLengths(benchmark::internal::Benchmark* b) { b->Arg(0)->Arg(1 << 20)->Unit(benchmark::kMicrosecond); }

void BM_LoadSettings(benchmark::State& state) {
    FakePlatform fp;
    tav::SharedState settings = Defaults();
    WriteFileOfLines(fp, settings, state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(tav::ReadSettingsFile(fp.files, fp.locale, settings));
    }
}
BENCHMARK(BM_LoadSettings)->Apply(FileSizes);

void BM_SaveSettings(benchmark::State& state) {
    FakePlatform fp;
    const tav::SharedState settings = WithLongTexts(state.range(0));
    for (auto _ : state) tav::SaveSettings(fp.platform(), settings);
}
BENCHMARK(BM_SaveSettings)->Apply(TextLengths);

// The yardsticks: what the file layer costs for the same file, without the settings code.
void BM_ReadSameBytes(benchmark::State& state) {
    FakePlatform fp;
    WriteFileOfLines(fp, Defaults(), state.range(0));
    const std::string path = tav::SettingsFilePath(fp.files);
    for (auto _ : state) benchmark::DoNotOptimize(fp.files.Read(path));
}
BENCHMARK(BM_ReadSameBytes)->Apply(FileSizes);

void BM_WriteSameBytes(benchmark::State& state) {
    FakePlatform fp;
    const std::string path = tav::SettingsFilePath(fp.files);
    const std::string bytes = tav::SettingsText(WithLongTexts(state.range(0)).BarSettings, fp.locale);
    for (auto _ : state) benchmark::DoNotOptimize(fp.files.WriteReplacing(path, bytes));
}
BENCHMARK(BM_WriteSameBytes)->Apply(TextLengths);

}  // namespace

BENCHMARK_MAIN();
