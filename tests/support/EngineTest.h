#pragma once

#include <optional>

#include <gmock/gmock.h>

#include "bake/Yaml.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scenes.h"
#include "platform/desktop/Folders.h"
#include "support/ExpectedErrors.h"

namespace Testing {

/// A running engine with an empty world, the baked assets and folders of its own.
class EngineTest : public testing::Test {
protected:
    static constexpr float FrameSeconds = 1.0f / 60;

    EngineTest() { Restart(); }

    /// Ends the run and begins another over the same folders.
    void Restart();
    void Step(int frames = 1, float seconds = FrameSeconds);
    void RunFor(float seconds, float framesPerSecond = 60);

    /// Builds and wakes an object written as in a scene. It may `use` the game's templates.
    static Engine::Ref<Engine::GameObject> Build(std::string_view yaml, Engine::Ref<Engine::GameObject> parent = {});

    /// A new T on an object of its own.
    template <class T>
    static Engine::Ref<T> Spawn(std::string name = "Object") {
        return Engine::GameObject::Create(std::move(name))->AddComponent<T>();
    }

    Platform::TemporaryFolder _folder;
    std::optional<Engine::Runtime> _runtime;
};

/// Builds and wakes an object written as in a scene, in whichever run is going on.
Engine::Ref<Engine::GameObject> BuildObject(std::string_view yaml, Engine::Ref<Engine::GameObject> parent = {});

/// The project's top folder, for tests that read its files.
std::filesystem::path SourceFolder();

}  // namespace Testing
