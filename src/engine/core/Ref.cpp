#include "engine/core/Ref.h"

#include <deque>
#include <stdexcept>
#include <vector>

namespace Engine {
namespace {

struct Generations {
    std::deque<std::uint32_t> cells;  // A deque never moves its elements.
    std::vector<std::uint32_t*> unused;
};

Generations& AllGenerations() {
    [[clang::no_destroy]] static Generations generations;  // Static Refs may be read while the process exits.
    return generations;
}

}  // namespace

Object::Object() {
    auto& [cells, unused] = AllGenerations();
    if (unused.empty()) unused.push_back(&cells.emplace_back());
    _life._cell = unused.back();
    _life._generation = *_life._cell;
    unused.pop_back();
}

Object::~Object() {
    EndLife();
}

void Object::EndLife() {
    if (!_life.IsAlive()) return;
    ++*_life._cell;
    AllGenerations().unused.push_back(_life._cell);
}

void ThrowNullRef() {
    throw std::logic_error("Used a reference that is null or whose target was destroyed");
}

}  // namespace Engine
