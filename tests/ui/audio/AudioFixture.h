#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "framework/QuillManager.h"
#include "support/EngineTest.h"
#include "ui/audio/AudioManager.h"

namespace Testing {

/// A device that notes what it is asked to play.
class Ears : public Engine::IAudioDevice {
public:
    struct Sound {
        std::string clip;
        Engine::Playback::Settings settings;
        bool stopped = false;
    };

    /// Every sound so far, oldest first.
    std::vector<std::shared_ptr<Sound>> sounds;

    /// The clips that start with `prefix` and are neither stopped nor faded out.
    std::vector<std::string> Audible(std::string_view prefix = {}) const {
        std::vector<std::string> clips;
        for (const auto& sound : sounds) {
            if (!sound->stopped && sound->settings.gain > 0 && sound->clip.starts_with(prefix))
                clips.push_back(sound->clip);
        }
        return clips;
    }

    std::unique_ptr<Engine::Playback> Play(const Engine::AudioClip& clip,
                                           const Engine::Playback::Settings& settings) override {
        return std::make_unique<Listening>(sounds.emplace_back(std::make_shared<Sound>(Sound{clip.name, settings})));
    }
    void SetSuspended(bool) override {}

private:
    struct Listening : Engine::Playback {
        explicit Listening(std::shared_ptr<Sound> heard) : sound(std::move(heard)) {}
        ~Listening() override { sound->stopped = true; }
        void Update(const Settings& settings) override { sound->settings = settings; }

        std::shared_ptr<Sound> sound;
    };
};

/// The game's own audio scene, loaded and listened to.
class AudioFixture : public EngineTest {
protected:
    AudioFixture() {
        Quillbyte::SceneBehaviour::LoadScenePromise(Quillbyte::SceneType::AudioManager);
        Step(15);
    }

    static Common::AudioManager& Audio() { return *Quillbyte::QuillManager::Audio(); }

    Ears& ears = Engine::Runtime::Provide<Engine::IAudioDevice>(std::make_shared<Ears>());
};

}  // namespace Testing
