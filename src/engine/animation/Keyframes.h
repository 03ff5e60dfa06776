#pragma once

#include <algorithm>
#include <concepts>
#include <vector>

#include "engine/animation/Easing.h"
#include "engine/core/Reflect.h"

namespace Engine {

/// What has values in between. Anything else jumps at its keys.
template <class T>
concept Blendable = std::same_as<T, float> || std::same_as<T, Vec2> || std::same_as<T, Color>;

/// The part of a key before its colon: a time, and how the value gets there.
struct KeyTime {
    float time = 0;
    Easing easing = Easing::Smooth;
};

/// The times of a map such as `{0: a, 0.25 back: b}`, which must ascend.
std::vector<KeyTime> ReadKeyTimes(const Node& keys);
/// Zero for a constant or a wave.
float LastKeyTime(const Node& track);
/// The crests and troughs of a wave, alternating and starting with a crest, that span an animation of this length.
std::vector<float> ReadWaveTurns(const Node& wave, float length);

/// A value over time, which holds before its first key and after its last. Content gives one of
///
///     {0: 0.8, 0.25 back: 1}                        keys, each with the easing that leads to it
///     {wave: 3, about: 10, cycles: 2, phase: 0.25}  a sine that fits the animation; all but `wave` are optional
///     1                                             a constant
template <class T>
class Keyframes {
public:
    Keyframes() = default;
    static Keyframes FromNode(const Node& node) { return Keyframes(node, 1); }

    /// A wave without `about` swings around `neutral`.
    template <class Reader = T (*)(const Node&)>
    Keyframes(const Node& node, float length, const T& neutral = {}, Reader read = &Read<T>) {
        if (!node.IsMap()) {
            _keys.push_back({{}, read(node)});
        } else if (node.Find("wave")) {
            AddWave(node, length, neutral);
        } else {
            for (const KeyTime& when : ReadKeyTimes(node)) _keys.push_back({when, read(node[_keys.size()])});
        }
    }

    bool IsEmpty() const { return _keys.empty(); }

    T Evaluate(float time) const {
        if (_keys.empty()) return {};
        const auto next = std::ranges::find_if(_keys, [time](const Key& key) { return key.when.time > time; });
        if (next == _keys.begin()) return next->value;
        const Key& previous = next[-1];
        if constexpr (Blendable<T>) {
            if (next != _keys.end()) {
                const float t = InverseLerp(previous.when.time, next->when.time, time);
                return LerpUnclamped(previous.value, next->value, Ease(next->when.easing, t));
            }
        }
        return previous.value;
    }

private:
    struct Key {
        KeyTime when;
        T value;
    };

    /// Smooth easing between its turning points is exactly a sine.
    void AddWave(const Node& wave, float length, T middle) {
        if constexpr (Blendable<T>) {
            ReadInto(wave["about"], middle);
            T swing = Read<T>(wave["wave"]);
            for (const float time : ReadWaveTurns(wave, length)) {
                _keys.push_back({{time}, middle + swing});
                swing = swing * -1.0f;
            }
        } else {
            wave.Fail("only numbers, pairs and colours can wave");
        }
    }

    std::vector<Key> _keys;
};

/// An authored curve, as a field of a component or table: `swing: {0: 0, 0.5 out: 1, 1 in: 0}`.
using AnimationCurve = Keyframes<float>;

}  // namespace Engine
