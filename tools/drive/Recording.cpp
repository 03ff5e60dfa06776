/*
 * Mixes the game's sound through a loopback device into one growing buffer of interleaved stereo
 * samples. Attach hands the device to the running game, Hear adds the samples for each stretch of
 * game time, and Summary and Write read what has gathered since the last Forget.
 */
#include "drive/Recording.h"

#include <cmath>
#include <stdexcept>

#include <sndfile.h>

#include "engine/audio/OpenAlDevice.h"
#include "engine/core/Runtime.h"

namespace Drive {

using namespace Engine;

Recording::Recording() : _device(OpenAlDevice::OpenLoopback(Rate)) {
    if (!_device) throw std::runtime_error("OpenAL cannot mix the sound without a loudspeaker here.");
}

Recording::~Recording() = default;

void Recording::Attach() const {
    Runtime::Provide<IAudioDevice>(_device);
}

void Recording::Hear(float seconds) {
    _owed += static_cast<double>(seconds) * Rate;
    // Only whole frames are mixed and the rest is carried over: 1/64 of a second is 689.0625
    // frames, so 689 are mixed now and the remainders add one more every sixteenth time.
    const auto frames = static_cast<size_t>(_owed);
    _owed -= static_cast<double>(frames);
    const size_t known = _stereo.size();
    _stereo.resize(known + 2 * frames);
    _device->Render(std::span(_stereo).subspan(known));
}

void Recording::Forget() {
    _stereo.clear();
    _owed = 0;
}

nlohmann::ordered_json Recording::Summary() const {
    const auto loudest = std::ranges::max_element(_stereo, {}, [](float sample) { return std::abs(sample); });
    // True only for an empty recording, where there is no sample to dereference.
    const bool silent = loudest == _stereo.end();
    // Two samples make a frame, so sample 7 belongs to frame 3.
    const auto frame = static_cast<double>((loudest - _stereo.begin()) / 2);
    return {{"seconds", static_cast<double>(_stereo.size() / 2) / Rate},
            {"peak", silent ? 0 : std::abs(*loudest)},
            {"peak_at", silent ? 0 : frame / Rate}};
}

void Recording::Write(const std::filesystem::path& file) const {
    SF_INFO format{.samplerate = Rate, .channels = 2, .format = SF_FORMAT_WAV | SF_FORMAT_FLOAT};
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> wav(sf_open(file.c_str(), SFM_WRITE, &format), sf_close);
    const auto frames = static_cast<sf_count_t>(_stereo.size() / 2);
    if (!wav || sf_writef_float(wav.get(), _stereo.data(), frames) != frames)
        throw std::runtime_error(fmt::format("The sound cannot be written to {}.", file.string()));
}

}  // namespace Drive
