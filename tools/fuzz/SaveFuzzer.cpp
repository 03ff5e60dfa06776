// Feeds arbitrary bytes to the reader of save files. Whatever it accepts must save, load and sync again.
//
//     cmake --build build --target fizzwick-fuzz-save
//     build/fizzwick-fuzz-save -max_total_time=600 -malloc_limit_mb=32 -timeout=2 build/corpus
//
// The last argument is the corpus folder, which is seeded with a new and a finished game.

#include <cstdlib>

#include "engine/core/Files.h"
#include "persistence/nrbf/ObjectStream.h"
#include "samples/LateGameSave.h"

using namespace Fizzwick2;

extern "C" int LLVMFuzzerInitialize(int* argumentCount, char*** arguments) {
    Log::SetPrintLevel(Log::Level::Error);
    const std::filesystem::path corpus = (*arguments)[*argumentCount - 1];
    if (corpus.string().starts_with('-') || std::filesystem::is_regular_file(corpus)) return 0;
    WriteFileAtomically(corpus / "new-game", Nrbf::Serialize(PlayerData()));
    WriteFileAtomically(corpus / "late-game", Nrbf::Serialize(*Samples::LateGameSave()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    PlayerData save;
    try {
        Nrbf::Deserialize({reinterpret_cast<const char*>(bytes), size}, save);
    } catch (const Nrbf::FormatError&) {
        return 0;
    }
    save.SaveDataLoaded();
    PlayerData reloaded;
    Nrbf::Deserialize(Nrbf::Serialize(save), reloaded);
    if (!reloaded.IngestUserData(save.GetUserData())) std::abort();
    return 0;
}
