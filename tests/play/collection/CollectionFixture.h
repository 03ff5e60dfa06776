#pragma once

#include <list>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "framework/scenes/SceneRoot.h"
#include "gamedata/patrons/PatronDataController.h"
#include "persistence/PlayerDataController.h"
#include "persistence/SaveWriter.h"
#include "support/GameTest.h"

namespace Testing {

/// A player on the map before level 18, who knows nine patrons and has three workers for two slots.
class CollectionFixture : public GameTest {
protected:
    void SetUp() override {
        LaunchAt("map:1:18");
        Play("wait 2");
    }

    static Fizzwick2::PlayerDataController& Player() { return Fizzwick2::PlayerDataController::Get(); }
    static Fizzwick2::PatronDataController& Patrons() { return Fizzwick2::PatronDataController::Get(); }
    static bool IsLoaded(std::string_view scene) { return Engine::Scenes::IsLoaded(scene); }

    static int TotalTokens() {
        int total = 0;
        for (const auto& key : Patrons().GetUnlockedPatrons())
            total += Patrons().GetPatronLevelInfo(key).patronTokenCount;
        return total;
    }

    /// How many of that component are active in a scene.
    template <class T>
    static int CountIn(std::string_view scene) {
        return static_cast<int>(Quillbyte::SceneRoot::Of(scene)->GetComponentsInChildren<T>().size());
    }

    /// Whether the picture at that path under the object is drawn in greys alone, as someone still locked.
    static bool IsGreyed(const Engine::GameObject& object, std::string_view path) {
        const Engine::Ref<Engine::GameObject> picture = object.Find(path);
        return picture && picture->GetComponent<Engine::Image>()->GetMaterial().grey == 1;
    }

    /// Collects a signal from now on.
    template <class Signal>
    std::shared_ptr<std::vector<Signal>> Record() {
        auto heard = std::make_shared<std::vector<Signal>>();
        Engine::MessageBroker::Receive<Signal>(&_listener, [heard](const Signal& signal) { heard->push_back(signal); });
        return heard;
    }

    /// Starts the game anew from the files as they are now, which is all that a killed one leaves.
    void KillAndRestart() {
        // A save asked for just before is on the disk, as if the kill came just after it.
        Quillbyte::SaveWriter::AwaitQueued();
        const std::filesystem::path& folder = _survivors.emplace_back().Path();
        std::filesystem::copy(Engine::Application::DataFolder(), folder, std::filesystem::copy_options::recursive);
        Launch({.launch = {.dataFolder = folder, .offline = true}});
        Play("loaded");
    }

    void TearDown() override { _driver.reset(); }

private:
    Engine::Object _listener;
    std::list<Platform::TemporaryFolder> _survivors;
};

}  // namespace Testing
