/*
 * Adds the command that answers with the loaded save, parsed from its inspection text, and throws
 * while none is loaded.
 */
#include "drive/Driver.h"
#include "persistence/PlayerDataController.h"

namespace Drive {
namespace {

const Command Save("save", [](Driver&, const Arguments&) {
    const auto& player = Fizzwick2::PlayerDataController::Get();
    if (!player.HasLoadedSave()) throw std::runtime_error("The save is not loaded yet.");
    return Json{{"save", Json::parse(player.SaveData().ToInspectionJson())}};
});

}  // namespace
}  // namespace Drive
