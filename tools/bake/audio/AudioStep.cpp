// Scores, effect recipes and voices become levelled Ogg clips.

#include "bake/Step.h"
#include "bake/Yaml.h"
#include "bake/audio/Cookbook.h"
#include "bake/audio/Score.h"
#include "bake/audio/Workshop.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Files.h"
#include "engine/core/OrderedMap.h"

namespace Bake {
namespace {

using namespace Engine;
using Path = std::filesystem::path;

// Every audio job below carries this same string, whichever kind of clip it makes.
const std::string Version = "audio 2";
const std::string BundleName = "audio";
// Both are given to LevelOverall, whereas effects and voices are levelled by their loudest moment
// in Cookbook::Cook.
constexpr float MusicLoudness = -20;
constexpr float StingerLoudness = -18;
/// The game waits for a stinger's end, and a harp would ring for seconds.
constexpr float StingerFadeSeconds = 0.8f;

struct Speaker {
    Voice voice;
    float room = 0;
    std::vector<std::string> words;  ///< One for each mood.

    REFLECT_RECORD(Speaker, voice, room, words);
};

// Adds two outputs for a clip: the plain path holds its length in seconds as text, and the path
// with the suffix holds the Ogg bytes, read back from the file just written.
void AddClip(std::vector<Output>& outputs, const std::string& name, const Wave& wave) {
    const Workshop workshop;
    wave.WriteOgg(workshop.File("clip.ogg"));
    const std::string path = fmt::format("{}/{}", AudioClip::Kind, name);
    const Node length(fmt::format("{:.6f}", static_cast<double>(wave.Frames()) / Wave::Rate));
    outputs.push_back({BundleName, path, length.Encode()});
    outputs.push_back({BundleName, path + std::string(AudioClip::SamplesSuffix), workshop.Read("clip.ogg")});
}

// Puts the key of the recipe or speaker in front of the cookbook's message, so that "a layer is
// silent" tells where. Nothing is returned after Fail, which therefore has to throw.
Wave CookAt(const Node& place, const Cookbook& cookbook, const Recipe& recipe) {
    try {
        return cookbook.Cook(recipe);
    } catch (const std::exception& error) {
        place.Fail(fmt::format("{}: {}", place.Key(), error.what()));
    }
}

// Reverb comes first, so that its tail is there to be folded or cut, and levelling comes last,
// since the steps before it change the loudness.
std::vector<Output> BakeScore(const Path& file, const std::string& name, bool loops) {
    auto [dry, seconds] = Perform(ReadFile(file));
    Wave wave = Reverberate(std::move(dry), TavernReverberance);
    if (loops) {
        wave.FoldIntoLoop(seconds);
    } else {
        // Half a fade's length is left after the score's end: 3 seconds of score are cut at 3.4,
        // with a fade of 0.8.
        wave.Cut(static_cast<float>(seconds) + StingerFadeSeconds / 2, StingerFadeSeconds);
        wave.TrimTail();
    }
    wave.LevelOverall(loops ? MusicLoudness : StingerLoudness);
    std::vector<Output> outputs;
    AddClip(outputs, name, wave);
    return outputs;
}

std::vector<Output> BakeEffects(const Path& file, const Path& parts) {
    const Node recipes = LoadYaml(file);
    // The cookbook gets the whole file, so that a layer can use any recipe beside its own.
    const Cookbook cookbook(recipes, LoadYaml(parts));
    std::vector<Output> outputs;
    for (const Node& recipe : recipes.Items())
        AddClip(outputs, "sfx/" + recipe.Key(), CookAt(recipe, cookbook, Read<Recipe>(recipe)));
    return outputs;
}

std::vector<Output> BakeVoices(const Path& file) {
    const Node cast = LoadYaml(file);
    const auto moods = Read<OrderedMap<std::string, Mood>>(cast["moods"]);
    // Spoken lines have a single `say` layer, which looks nothing up, so both lists can be empty.
    const Cookbook cookbook({}, {});
    std::vector<Output> outputs;
    for (const Node& entry : cast["speakers"].Items()) {
        const auto speaker = Read<Speaker>(entry);
        // Words and moods pair up by position, and the loop below advances `words` unchecked, so a
        // shorter list would be read past its end.
        if (speaker.words.size() != moods.size()) entry.Fail(fmt::format("expected words for {} moods", moods.size()));
        auto words = speaker.words.begin();
        for (const auto& [name, mood] : moods) {
            // The mood's level becomes the recipe's. The layer's own length keeps its default,
            // since the mood's length and the voice's pace decide how long the line lasts.
            const Recipe line{{{.say = *words++, .voice = speaker.voice, .mood = mood}}, mood.level, speaker.room};
            AddClip(outputs, fmt::format("voices/{}/{}", entry.Key(), name), CookAt(entry, cookbook, line));
        }
    }
    return outputs;
}

std::vector<Job> PlanAudio(const Content& content) {
    std::vector<Job> jobs;
    const Path parts = content.Root() / "audio/parts.yaml";
    // The parts are an input of every effects job, as any recipe may use them. Jobs outlive this
    // loop, so they capture copies.
    for (const Path& file : content.Files("audio/sfx", ".yaml"))
        jobs.push_back({DisplayName(file), {file, parts}, Version, [=] { return BakeEffects(file, parts); }});
    for (const Path& file : content.Files("audio/voices", ".yaml"))
        jobs.push_back({DisplayName(file), {file}, Version, [=] { return BakeVoices(file); }});
    // Scores under music/ loop; the others are stingers.
    for (const Path& file : content.Files("audio", ".abc")) {
        const std::string name = content.NameOf(file, "audio");
        jobs.push_back(
            {DisplayName(file), {file}, Version, [=] { return BakeScore(file, name, name.starts_with("music/")); }});
    }
    return jobs;
}

const Step Audio(PlanAudio);

}  // namespace
}  // namespace Bake
