/*
 * Times the two directions of the save format on a sample late-game record: encoding it in memory,
 * and loading it from a file.
 */
#include <benchmark/benchmark.h>

#include "persistence/FileHelper.h"
#include "persistence/nrbf/ObjectStream.h"
#include "platform/desktop/Folders.h"
#include "samples/LateGameSave.h"

namespace {

using namespace Fizzwick2;

void LateGameSaveEncoded(benchmark::State& state) {
    // Keeps messages below a warning from being printed inside the timed loop.
    Log::SetPrintLevel(Log::Level::Warning);
    const auto save = Samples::LateGameSave();
    size_t bytes = 0;
    for (auto _ : state) bytes = Nrbf::Serialize(*save).size();
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(LateGameSaveEncoded)->Unit(benchmark::kMillisecond);

/// From the file to a repaired record.
void LateGameSaveLoaded(benchmark::State& state) {
    Log::SetPrintLevel(Log::Level::Warning);
    // Declared before the runtime that uses its path, so the folder is removed last.
    const Platform::TemporaryFolder folder;
    const Runtime runtime({.dataFolder = folder.Path()});
    const FilePlace place{.fileName = "player.dat"};
    FileHelper::SaveBinaryData(place, *Samples::LateGameSave());
    for (auto _ : state) {
        // A new record for each pass, so nothing loaded earlier carries over.
        PlayerData save;
        if (!FileHelper::LoadBinaryData(place, TypeOf<PlayerData>(), &save)) state.SkipWithError("It did not load");
        save.SaveDataLoaded();
    }
}
BENCHMARK(LateGameSaveLoaded)->Unit(benchmark::kMillisecond);

}  // namespace
