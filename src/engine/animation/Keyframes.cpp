/*
 * Reads when keys occur and where waves turn, for Keyframes to pair with values and for
 * controllers to find a state's last key.
 */
#include "engine/animation/Keyframes.h"

namespace Engine {
namespace {

KeyTime ReadKeyTime(const Node& key) {
    const std::string& text = key.Key();
    // `0.25 back` splits into 0.25 and `back`. Without a space, substr takes the whole text and
    // the easing stays Smooth.
    const std::size_t space = text.find(' ');
    const float time = Node(text.substr(0, space), key.Where()).AsFloat();
    if (space == std::string::npos) return {time};
    const std::string name = text.substr(space + 1);
    const std::optional<Easing> easing = EasingNamed(name);
    if (!easing) key.Fail(fmt::format("there is no easing '{}'", name));
    return {time, *easing};
}

struct Wave {
    Node wave, about;
    float cycles = 1;
    float phase = 0;  ///< How far it lags, in cycles.

    REFLECT_RECORD(Wave, wave, about, cycles, phase);
};

}  // namespace

std::vector<KeyTime> ReadKeyTimes(const Node& keys) {
    std::vector<KeyTime> times;
    for (const Node& key : keys.Items()) {
        const KeyTime when = ReadKeyTime(key);
        // Equal times pass and make a jump, as Evaluate uses the later key from that time on.
        if (when.time < (times.empty() ? 0 : times.back().time)) key.Fail("the times of keys must ascend from 0");
        times.push_back(when);
    }
    return times;
}

float LastKeyTime(const Node& track) {
    if (!track.IsMap() || track.Size() == 0 || track.Find("wave")) return 0;
    return ReadKeyTimes(track).back().time;
}

std::vector<float> ReadWaveTurns(const Node& node, float length) {
    const auto wave = Read<Wave>(node);
    if (length <= 0) node.Fail("a wave needs its animation to have a 'length'");
    // With 0 cycles the period would be infinite and the loop below would never end.
    if (wave.cycles <= 0) node.Fail("a wave needs more than 0 cycles");
    const float period = length / wave.cycles;
    const float crest = wave.phase + 0.25f;
    // The first crest lies at or before 0. Length 2 with 2 cycles and no phase gives -0.75, -0.25,
    // 0.25 and so on to 2.25.
    std::vector<float> turns{(crest - std::ceil(crest)) * period};
    while (turns.back() < length) turns.push_back(turns.back() + period / 2);
    return turns;
}

}  // namespace Engine
