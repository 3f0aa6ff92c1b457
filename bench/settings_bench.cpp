// Stored settings: the cost of a durable write (one transaction, synced, per call) and of a
// read (from the table kept in memory). The file lives in $PELLAVINE_BENCH_DIR if set, else
// in the temporary folder; the figure depends on that disk.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/core/log.h"
#include "engine/platform/settings.h"

namespace {

std::string benchFolder() {
    const char* chosen = std::getenv("PELLAVINE_BENCH_DIR");
    std::filesystem::path base = chosen && *chosen ? chosen : std::filesystem::temp_directory_path();
    std::filesystem::path dir = base / "pellavine-settings-bench";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

void BM_SettingsWrite(benchmark::State& state) {
    eng::log::setQuiet(true);
    std::string dir = benchFolder();
    auto* settings = eng::UserDefault::getInstance();
    settings->open(dir + "/settings.sqlite");
    int value = 0;
    for (auto _ : state) {
        ++value;  // every write stores a new value, so none is skipped as unchanged
        settings->setIntegerForKey("key" + std::to_string(value % 25), value);
    }
    settings->close();
    std::filesystem::remove_all(dir);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SettingsWrite)->Iterations(1000)->Unit(benchmark::kMicrosecond);

void BM_SettingsRead(benchmark::State& state) {
    eng::log::setQuiet(true);
    std::string dir = benchFolder();
    auto* settings = eng::UserDefault::getInstance();
    settings->open(dir + "/settings.sqlite");
    for (int i = 0; i < 25; ++i) settings->setIntegerForKey("key" + std::to_string(i), i);
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(settings->getIntegerForKey("key" + std::to_string(i++ % 25)));
    settings->close();
    std::filesystem::remove_all(dir);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SettingsRead)->Iterations(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
