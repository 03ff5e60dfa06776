/*
 * Speaks words by adding up harmonics, with no recorded sound. Spell turns letters into mouth
 * positions, Say shares the time out among them, and Throat appends the sound in blocks of 64
 * frames. The throat's state carries over from block to block, which is what makes one letter
 * glide into the next. One throat must therefore sing all of a line, in order, onto one wave.
 */
#include "bake/audio/Speech.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "bake/audio/Synth.h"

namespace Bake {
namespace {

constexpr float Tau = 2 * std::numbers::pi_v<float>;
constexpr size_t BlockFrames = 64;
constexpr float BlockSeconds = static_cast<float>(BlockFrames) / Wave::Rate;
// Harmonics from here up are left out. Pitches below 62.5 Hz run out of the 96 harmonics before
// they reach it.
constexpr float HighestHarmonic = 6000;
constexpr float ReleaseSeconds = 0.08f;

/// What the mouth does for one letter.
struct Phone {
    char letter;
    float duration;                 ///< Relative to a vowel's.
    std::array<float, 3> formants;  ///< The resonances of an adult's mouth; zeros take those of the letter after.
    float voicing;
    float hiss = 0;
    float hissFrequency = 0;  ///< Zero for breath, which sounds at the second formant.
};

// The first entry must stay a letter with formants of its own, as Spell falls back on it. Letters
// that are not listed, capitals among them, are refused.
constexpr Phone Phones[] = {
    {'a', 1, {760, 1220, 2600}, 1},
    {'e', 1, {520, 1850, 2550}, 0.9f},
    {'i', 1, {310, 2250, 3000}, 0.8f},
    {'o', 1, {500, 860, 2500}, 0.95f},
    {'u', 1, {340, 760, 2350}, 0.85f},
    {'m', 0.8f, {250, 900, 2200}, 0.45f},
    {'n', 0.5f, {250, 1600, 2600}, 0.45f},
    {'l', 0.45f, {330, 1150, 2800}, 0.55f},
    {'r', 0.5f, {400, 1150, 1600}, 0.65f},
    {'w', 0.5f, {290, 620, 2200}, 0.55f},
    {'y', 0.5f, {270, 2200, 3000}, 0.55f},
    {'b', 0.3f, {200, 750, 2200}, 0.12f},
    {'d', 0.3f, {200, 1700, 2600}, 0.12f, 0.1f, 3200},
    {'g', 0.3f, {200, 1900, 2300}, 0.12f, 0.15f, 1800},
    {'z', 0.5f, {250, 1500, 2600}, 0.3f, 0.3f, 4800},
    {'h', 0.45f, {}, 0, 0.7f},
    {'f', 0.5f, {340, 1000, 2200}, 0, 0.25f, 2400},
    {'s', 0.5f, {320, 1500, 2600}, 0, 0.35f, 5200},
    {'p', 0.22f, {300, 800, 2200}, 0, 0.6f, 900},
    {'t', 0.22f, {300, 1700, 2600}, 0, 0.45f, 3800},
    {'k', 0.25f, {300, 1900, 2400}, 0, 0.6f, 2000},
    {' ', 0.3f, {}, 0},
};

std::vector<Phone> Spell(std::string_view words) {
    std::vector<Phone> phones;
    for (const char letter : words) {
        const auto* phone = std::ranges::find(Phones, letter, &Phone::letter);
        if (phone == std::end(Phones))
            throw std::runtime_error(fmt::format("a voice cannot say the '{}' in \"{}\"", letter, words));
        phones.push_back(*phone);
    }
    if (phones.empty()) throw std::runtime_error("there is nothing to say");
    auto following = Phones[0].formants;
    // Goes backwards so that the letter after is already settled when its formants are borrowed.
    // In "hi" the 'h' takes those of 'i'; at the end of a line it takes those of 'a'.
    for (auto phone = phones.rbegin(); phone != phones.rend(); ++phone) {
        if (phone->formants[0] == 0) phone->formants = following;
        following = phone->formants;
    }
    return phones;
}

/// Moves `value` toward `target` by one block's worth: neither a tongue nor a pitch jumps.
void Ease(float& value, float target, float seconds) {
    // Closes a fixed share of the remaining gap: if `seconds` spans ten blocks, a gap of 100
    // shrinks by 10, then by 9. A time shorter than a block would overshoot.
    value += (target - value) * BlockSeconds / seconds;
}

/// Sums harmonics shaped by the formants. Unlike a filtered pulse, that neither aliases nor booms at a high pitch.
class Throat {
public:
    // Formants and pitch begin at the first letter's values, so nothing glides in, while voicing
    // and hiss rise from zero. Growl is capped so that the rasp never takes away more than nine
    // tenths. The voice is kept by reference and must outlive the throat.
    Throat(const Voice& voice, const Mood& mood, const Phone& first)
        : _voice(voice),
          _growl(std::min(voice.growl + mood.growl, 0.9f)),
          _breath(voice.breath + mood.breath),
          _formants(first.formants),
          _semitones(mood.contour.front()) {}

    void Sing(Wave& wave, const Phone& phone, float semitones) {
        // Taken from the samples so far, so that the vibrato runs on smoothly across letters.
        const float time = static_cast<float>(wave.samples.size()) / Wave::Rate;
        for (size_t i = 0; i < _formants.size(); ++i) Ease(_formants[i], phone.formants[i], 0.022f);
        Ease(_voicing, phone.voicing, 0.011f);
        Ease(_hiss, phone.hiss, 0.006f);
        Ease(_semitones, semitones, 0.018f);
        Ease(_waver, _jitter() * (1 + 4 * _growl), 0.02f);
        // A silent letter leaves the frequency alone, so that a hiss still dying away keeps its
        // colour.
        if (phone.hiss > 0 || phone.voicing > 0)
            _hissFrequency = _voice.size * (phone.hissFrequency > 0 ? phone.hissFrequency : _formants[1]);
        const float vibrato = _voice.vibrato[1] * std::sin(Tau * _voice.vibrato[0] * time);
        AppendBlock(wave, _voice.pitch * SpeedOf(_semitones + vibrato + _waver));
    }

private:
    using Harmonics = std::array<float, 96>;

    float Resonance(float frequency) const {
        const std::array widths{110.f, 140.f, 220.f};
        const std::array gains{1.f, 0.45f + 0.5f * _voice.brightness, 0.12f + 0.45f * _voice.brightness};
        float sum = 0;
        for (size_t i = 0; i < _formants.size(); ++i) {
            // Dividing by the size moves the resonances instead of the pitch: at size 2, a
            // harmonic at 1000 Hz is measured against the formants as 500. One width away from a
            // formant, its gain is halved.
            const float distance = (frequency / _voice.size - _formants[i]) / widths[i];
            sum += gains[i] / (1 + distance * distance);
        }
        return sum;
    }

    Harmonics Spectrum(float pitch) const {
        Harmonics levels{};
        float power = 0;
        for (size_t i = 0; i < levels.size() && pitch * static_cast<float>(i + 1) < HighestHarmonic; ++i) {
            const auto number = static_cast<float>(i + 1);
            const float chest = 0.3f / (number * number);
            // The exponent runs from -0.9 at brightness 0 to -0.2 at 1, so a bright voice keeps
            // more of its high harmonics.
            levels[i] = chest + Resonance(pitch * number) * std::pow(number, 0.7f * _voice.brightness - 0.9f);
            power += levels[i] * levels[i];
        }
        // Scales the squares to add up to the voicing squared, so that loudness depends neither on
        // the vowel nor on how many harmonics fit. That needs a pitch below HighestHarmonic.
        for (float& level : levels) level *= _voicing / std::sqrt(power);
        return levels;
    }

    void AppendBlock(Wave& wave, float pitch) {
        const Harmonics target = Spectrum(pitch);
        for (size_t frame = 0; frame < BlockFrames; ++frame) {
            const float blend = static_cast<float>(frame) / BlockFrames;
            // sin((n + 1)x) = 2 cos(x) sin(nx) - sin((n - 1)x)
            const float twiceCosine = 2 * std::cos(Tau * _phase);
            float below = 0, sine = std::sin(Tau * _phase), sum = 0;
            // Starts with sin(0) and sin(x), and each pass steps to the next harmonic without
            // another call to sin. Levels are positive up to the last harmonic in use, so the
            // first that is zero in both blocks ends the sum.
            for (size_t i = 0; i < target.size() && target[i] + _levels[i] > 0; ++i) {
                sum += (_levels[i] + (target[i] - _levels[i]) * blend) * sine;
                below = std::exchange(sine, twiceCosine * sine - below);
            }
            // One turn takes three pulses, which is why the phase wraps at 3 and not at 1;
            // wrapping sooner would make the growl jump.
            const float rasp = 1 - _growl * (0.5f + 0.5f * std::sin(Tau * _phase / 3));
            const float air = _air(_jitter(), _hissFrequency, 2.5f) * 2 * (_hiss + _breath * _voicing);
            wave.samples.push_back(sum * rasp + air);
            _phase = std::fmod(_phase + pitch / Wave::Rate, 3.f);  // A growl swallows every third pulse.
        }
        // The next block blends from these levels, so no step is heard where blocks meet.
        _levels = target;
    }

    const Voice& _voice;
    float _growl;
    float _breath;
    std::array<float, 3> _formants;
    float _semitones;
    float _voicing = 0;
    float _hiss = 0;
    float _hissFrequency = 1500;
    float _waver = 0;
    float _phase = 0;
    Harmonics _levels{};
    Jitter _jitter;
    BandPass _air;
};

}  // namespace

Wave Say(std::string_view words, const Voice& voice, const Mood& mood) {
    const std::vector<Phone> phones = Spell(words);
    // Must come before the throat is made, which reads the first point of the contour.
    if (mood.contour.empty()) throw std::runtime_error("a mood needs a contour");
    const float length = mood.length / voice.pace;
    float total = 0;
    for (const Phone& phone : phones) total += phone.duration;

    Wave wave;
    Throat throat(voice, mood, phones.front());
    float time = 0, end = 0;
    for (const Phone& phone : phones) {
        // Both `time` and `end` run on from letter to letter, so rounding to whole blocks does not
        // add up over a long line.
        for (end += length * phone.duration / total; time < end; time += BlockSeconds)
            throat.Sing(wave, phone, Along(mood.contour, time / length));
    }
    // The last block can run past the length, and this takes off the excess.
    wave.Cut(length, ReleaseSeconds);
    return wave;
}

}  // namespace Bake
