#include "engine/audio/OpenAlDevice.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundStream.h"
#include "engine/core/Log.h"

#define AL_ALEXT_PROTOTYPES
#include <array>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <alsa/error.h>

namespace Engine {
namespace {

constexpr float LongestKeptClipSeconds = 5;
/// Every clip peaks under -1 dBFS, but a busy moment adds several up. The mix keeps this much in hand, and the output
/// limiter bends down whatever would still go over full scale.
constexpr float HeadroomDecibels = 1;
/// About two seconds in all, which carries the music over the longest frame of a scene load.
constexpr size_t StreamBufferCount = 8;
constexpr size_t StreamBufferFrames = 12288;

/// A loop begins with the ringing of its own end, which would jump out of silence when the music starts.
constexpr float FadeInSeconds = 0.005f;

void FadeIn(std::span<int16_t> samples, int channels, int rate) {
    const auto frames = std::min(samples.size() / channels, static_cast<size_t>(FadeInSeconds * rate));
    for (size_t frame = 0; frame < frames; ++frame) {
        const float gain = static_cast<float>(frame) / static_cast<float>(frames);
        for (int16_t& sample : samples.subspan(frame * channels, channels))
            sample = static_cast<int16_t>(std::lround(sample * gain));
    }
}

class Buffer {
public:
    Buffer() { alGenBuffers(1, &_id); }
    ~Buffer() { alDeleteBuffers(1, &_id); }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;

    ALuint Id() const { return _id; }
    void Fill(const SoundStream& format, std::span<const int16_t> samples) {
        alBufferData(_id, format.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size_bytes()), format.Rate());
    }

private:
    ALuint _id = 0;
};

class Source {
public:
    Source() { alGenSources(1, &_id); }
    ~Source() { alDeleteSources(1, &_id); }
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;

    ALuint Id() const { return _id; }
    ALint Get(ALenum property) const {
        ALint value = 0;
        alGetSourcei(_id, property, &value);
        return value;
    }
    void Apply(const Playback::Settings& settings) {
        if (settings == _applied) return;
        _applied = settings;
        alSourcef(_id, AL_GAIN, settings.gain);
        alSourcef(_id, AL_PITCH, settings.pitch);
        alSourcei(_id, AL_LOOPING, settings.loop);
    }

private:
    ALuint _id = 0;
    Playback::Settings _applied;
};

class BufferedPlayback final : public Playback {
public:
    BufferedPlayback(std::shared_ptr<void> context, const Buffer& buffer, const Settings& settings)
        : _context(std::move(context)) {
        alSourcei(_source.Id(), AL_BUFFER, static_cast<ALint>(buffer.Id()));
        _source.Apply(settings);
        alSourcePlay(_source.Id());
    }

    void Update(const Settings& settings) override { _source.Apply(settings); }

private:
    std::shared_ptr<void> _context;
    Source _source;
};

class StreamedPlayback final : public Playback {
public:
    StreamedPlayback(std::shared_ptr<void> context, std::unique_ptr<SoundStream> stream, const Settings& settings)
        : _context(std::move(context)), _stream(std::move(stream)), _samples(StreamBufferFrames * _stream->Channels()) {
        Update(settings);
    }

    void Update(const Settings& settings) override {
        // The stream does the looping: the source would only go round its queue.
        _source.Apply({.gain = settings.gain, .pitch = settings.pitch});
        for (ALint played = _source.Get(AL_BUFFERS_PROCESSED); played > 0; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(_source.Id(), 1, &buffer);
        }
        auto queued = static_cast<size_t>(_source.Get(AL_BUFFERS_QUEUED));
        while (queued < _buffers.size() && QueueNext(settings.loop)) ++queued;
        if (queued > 0 && _source.Get(AL_SOURCE_STATE) != AL_PLAYING) alSourcePlay(_source.Id());
    }

private:
    bool QueueNext(bool loop) {
        size_t count = _stream->Read(_samples);
        if (count < _samples.size() && loop) {
            _stream->Rewind();
            count += _stream->Read(std::span(_samples).subspan(count));
        }
        if (count == 0) return false;
        if (_queuedEver == 0) FadeIn(std::span(_samples).first(count), _stream->Channels(), _stream->Rate());
        Buffer& buffer = _buffers[_queuedEver++ % _buffers.size()];
        buffer.Fill(*_stream, std::span(_samples).first(count));
        const ALuint id = buffer.Id();
        alSourceQueueBuffers(_source.Id(), 1, &id);
        return true;
    }

    std::shared_ptr<void> _context;
    std::unique_ptr<SoundStream> _stream;
    std::vector<int16_t> _samples;
    std::array<Buffer, StreamBufferCount> _buffers;
    size_t _queuedEver = 0;
    Source _source;  // Last, because a buffer cannot be deleted while a source holds it.
};

/// What the system's sound library has to say goes to the log, where --verbose shows it, and not to the console.
[[gnu::format(printf, 5, 6)]] void LogSoundSystem(const char*, int, const char* function, int, const char* format,
                                                  ...) {
    std::array<char, 512> message{};
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(message.data(), message.size(), format, arguments);
    va_end(arguments);
    Log::Info("ALSA, {}: {}", function, message.data());
}

/// Without a sound card both libraries fill the console at every start. The game says it once in its own words;
/// someone who sets OpenAL's log level for themselves still gets its messages.
void QuietenSoundSystem() {
    snd_lib_error_set_handler(LogSoundSystem);
    constexpr int KeepTheUsersChoice = 0;
    setenv("ALSOFT_LOGLEVEL", "0", KeepTheUsersChoice);
}

}  // namespace

struct OpenAlDevice::Context {
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device;
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context;
    std::unordered_map<std::string, Buffer> buffers;

    Context(ALCdevice* opened, std::span<const ALCint> asked)
        : device(opened, alcCloseDevice), context(nullptr, alcDestroyContext) {
        std::vector<ALCint> attributes(asked.begin(), asked.end());
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
        if (opened) context.reset(alcCreateContext(opened, attributes.data()));
        alcMakeContextCurrent(context.get());
        if (context) alListenerf(AL_GAIN, std::pow(10.0f, -HeadroomDecibels / 20));
    }

    ~Context() {
        buffers.clear();
        alcMakeContextCurrent(nullptr);
    }

    const Buffer& BufferOf(const AudioClip& clip) {
        if (!buffers.contains(clip.name)) {
            const auto stream = clip.open();
            buffers[clip.name].Fill(*stream, stream->ReadAll());
        }
        return buffers.at(clip.name);
    }
};

OpenAlDevice::OpenAlDevice(std::shared_ptr<Context> context) : _context(std::move(context)) {}

OpenAlDevice::~OpenAlDevice() = default;

std::unique_ptr<OpenAlDevice> OpenAlDevice::OpenDefault() {
    QuietenSoundSystem();
    // The mix is flat, so headphones must not switch on positional filtering.
    const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE};
    auto context = std::make_shared<Context>(alcOpenDevice(nullptr), attributes);
    if (context->context) return std::unique_ptr<OpenAlDevice>(new OpenAlDevice(std::move(context)));
    Log::Warning("There is no sound device; the game plays silent.");
    return nullptr;
}

std::unique_ptr<OpenAlDevice> OpenAlDevice::OpenLoopback(int rate) {
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,           ALC_FREQUENCY,   rate};
    auto context = std::make_shared<Context>(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
    return std::unique_ptr<OpenAlDevice>(context->context ? new OpenAlDevice(std::move(context)) : nullptr);
}

std::unique_ptr<Playback> OpenAlDevice::Play(const AudioClip& clip, const Playback::Settings& settings) {
    if (_damaged.contains(clip.name)) return nullptr;
    try {
        if (clip.length > LongestKeptClipSeconds)
            return std::make_unique<StreamedPlayback>(_context, clip.open(), settings);
        return std::make_unique<BufferedPlayback>(_context, _context->BufferOf(clip), settings);
    } catch (const std::exception& error) {
        Log::Error("The sound {} cannot be played: {}", clip.name, error.what());
        _damaged.insert(clip.name);
        return nullptr;
    }
}

void OpenAlDevice::SetSuspended(bool suspended) {
    (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(_context->device.get());
}

void OpenAlDevice::Render(std::span<float> stereoSamples) {
    alcRenderSamplesSOFT(_context->device.get(), stereoSamples.data(), static_cast<ALCsizei>(stereoSamples.size() / 2));
}

}  // namespace Engine
