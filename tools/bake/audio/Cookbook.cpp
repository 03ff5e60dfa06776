/*
 * Cooks a recipe by rendering each layer once, adding its repeats to a mono mix, and then ending
 * and levelling the result. A layer that uses another recipe or part leads from Render through
 * Find back into Mix, one level deeper. Only the outermost recipe is looped or trimmed and
 * levelled, so a used recipe keeps its room but its own level and loop have no effect.
 */
#include "bake/audio/Cookbook.h"

#include <cmath>

#include "bake/audio/Score.h"
#include "bake/audio/Speech.h"
#include "bake/audio/Synth.h"

namespace Bake {
namespace {

using Engine::Require;

/// Of the loudest moment, in LUFS: a little above the music.
constexpr float EffectLoudness = -15;
// Eight uses can nest; a ninth is taken for a cycle, which would otherwise recurse without end.
constexpr int DeepestUse = 8;

Wave PlayNotes(const Layer& layer) {
    // A note is a sixteenth, so a quarter lasts four times `every`: 0.1 seconds gives 60 / 0.4 =
    // 150 beats a minute. Rounding makes other lengths approximate.
    const long tempo = std::lround(60 / (4 * layer.every));
    const std::string abc =
        fmt::format("X:1\nM:none\nL:1/16\nQ:1/4={}\nK:C\n%%MIDI program {}\n%%MIDI nobeataccents\n{}\n", tempo,
                    layer.program, layer.notes);
    Wave wave = Perform(abc).wave.Mono();
    wave.Cut(layer.length, layer.length / 2);
    return wave;
}

void AddRepeats(Wave& mix, const Wave& sound, const Layer& layer, Jitter& jitter) {
    const float peak = sound.Peak();
    Require(peak > 0, "a layer is silent");
    for (int i = 0; i < layer.repeat; ++i) {
        // Runs from 0 to 1, so three repeats get 0, 0.5 and 1. The max keeps a single repeat from
        // dividing zero by zero.
        const float progress = static_cast<float>(i) / static_cast<float>(std::max(layer.repeat - 1, 1));
        // The first repeat is always on time, and the others are never early. The random number is
        // drawn even when `scatter` is 0, so changing that leaves later draws as they were.
        const float lateness = i == 0 ? 0 : layer.scatter * std::abs(jitter());
        mix.Add(sound, layer.at + layer.every * (static_cast<float>(i) + lateness),
                GainOf(layer.gain + layer.fade * progress) / peak,
                SpeedOf(layer.pitch + layer.climb * progress + layer.vary * jitter()));
    }
}

}  // namespace

Wave Cookbook::Cook(const Recipe& recipe) const {
    Wave wave = Mix(recipe, 0);
    recipe.loop > 0 ? wave.FoldIntoLoop(recipe.loop) : wave.TrimTail();
    wave.LevelLoudestMoment(EffectLoudness + recipe.level);
    return wave;
}

Wave Cookbook::Mix(const Recipe& recipe, int depth) const {
    Require(!recipe.layers.empty(), "a recipe needs layers");
    Wave mix;
    Jitter jitter;
    for (const Layer& layer : recipe.layers) AddRepeats(mix, Render(layer, depth), layer, jitter);
    return recipe.room > 0 ? Reverberate(std::move(mix), recipe.room).Mono() : mix;
}

Wave Cookbook::Render(const Layer& layer, int depth) const {
    const int kinds =
        !layer.use.empty() + !layer.tone.empty() + !layer.noise.empty() + !layer.notes.empty() + !layer.say.empty();
    Require(kinds == 1, "a layer has exactly one of use, tone, noise, notes and say");
    // Holds for notes and speech too, whose attack and hold are otherwise unused.
    Require(layer.attack + layer.hold < layer.length, "a layer's length must be more than its attack and hold");
    if (!layer.tone.empty()) return RenderTone(layer);
    if (!layer.noise.empty()) return RenderNoise(layer);
    if (!layer.notes.empty()) return PlayNotes(layer);
    if (!layer.say.empty()) return Say(layer.say, layer.voice, layer.mood);
    Require(depth < DeepestUse, "'{}' uses itself", layer.use);
    return Mix(Find(layer.use), depth + 1);
}

Recipe Cookbook::Find(const std::string& name) const {
    // A recipe hides a part of the same name.
    if (const Engine::Node* recipe = _recipes.Find(name)) return Engine::Read<Recipe>(*recipe);
    const Engine::Node* part = _parts.Find(name);
    Require(part != nullptr, "there is no part or recipe '{}'", name);
    return {.layers = Engine::Read<std::vector<Layer>>(*part)};
}

}  // namespace Bake
