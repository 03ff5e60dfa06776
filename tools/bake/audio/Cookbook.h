#pragma once

#include "bake/audio/Recipe.h"
#include "bake/audio/Wave.h"

namespace Bake {

/// Turns recipes into sound. A layer's `use` names one of `recipes` or one of `parts`, which are bare lists of layers.
class Cookbook {
public:
    Cookbook(Engine::Node recipes, Engine::Node parts) : _recipes(std::move(recipes)), _parts(std::move(parts)) {}

    /// Mono, levelled, and trimmed or looped.
    Wave Cook(const Recipe& recipe) const;

private:
    Wave Mix(const Recipe& recipe, int depth) const;
    Wave Render(const Layer& layer, int depth) const;
    Recipe Find(const std::string& name) const;

    Engine::Node _recipes;
    Engine::Node _parts;
};

}  // namespace Bake
