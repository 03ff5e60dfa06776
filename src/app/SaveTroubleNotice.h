#pragma once

#include "engine/scene/Component.h"
#include "framework/Prelude.h"
#include "persistence/DataManager.h"

namespace Engine {
class Label;
}

namespace Fizzwick2 {

/// Tells the player that their progress cannot be saved, why, and what they can do, for as long as that lasts: from
/// the first save that fails to the first that succeeds, off whatever the player needs in sight (`KeepOffWords`).
class SaveTroubleNotice : public Component {
public:
    /// The text that says why a save failed.
    static std::string TermFor(const std::error_code& cause);

private:
    void Start() override;
    void OnDataSaved(DataManager::Record& record, const DataFile& file, const FileResult& result);

    Ref<Label> _message;
    bool _failing = false;

    REFLECT(SaveTroubleNotice, Component, _message);
};

}  // namespace Fizzwick2
