/*
 * Reads an MP4 from memory with FFmpeg and gives its pictures as RGBA and its sound as 16-bit
 * samples. A track opens the file through callbacks over the shared bytes, feeds its stream's
 * packets to a decoder and hands out the frames. The movie keeps one picture decoded ahead, whose
 * time tells when the current one is over. The sound is decoded through a second track, so that it
 * does not move the pictures' place in the file.
 */
#include "engine/audio/Movie.h"

#include "engine/audio/SoundStream.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Engine {
namespace {

constexpr int AnyRate = 44100;

// FFmpeg's free functions take the address of a pointer and null it. Here that is the deleter's
// own parameter.
template <auto Free>
struct FreeBy {
    template <class T>
    void operator()(T* object) const {
        Free(&object);
    }
};
template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeBy<Free>>;

// Freeing the context does not free its buffer. The buffer is taken from the context because
// FFmpeg may have replaced the one it was given.
void FreeInput(AVIOContext** input) {
    av_freep(&(*input)->buffer);
    avio_context_free(input);
}

void FreeScaler(SwsContext** scaler) {
    sws_freeContext(*scaler);
}

void Check(int result) {
    if (result >= 0) return;
    char reason[AV_ERROR_MAX_STRING_SIZE];
    throw std::runtime_error(av_make_error_string(reason, sizeof reason, result));
}

/// The decoded frames of one track of a file, in order.
class Track {
public:
    // FFmpeg keeps `this` for the callbacks and the bytes are only viewed, so a track must stay
    // where it was built and the bytes must outlive it.
    Track(std::string_view bytes, AVMediaType type) : _bytes(bytes) {
        constexpr int InputBufferSize = 1 << 15;
        auto* buffer = static_cast<uint8_t*>(av_malloc(InputBufferSize));
        _input.reset(avio_alloc_context(buffer, InputBufferSize, 0, this, Read, nullptr, Seek));
        AVFormatContext* format = avformat_alloc_context();
        format->pb = _input.get();
        Check(avformat_open_input(&format, nullptr, av_find_input_format("mp4"), nullptr));
        // Owned only from here, because a failed open has already freed the context.
        _format.reset(format);

        const AVCodec* codec = nullptr;
        const int index = av_find_best_stream(format, type, -1, -1, &codec, 0);
        // Without such a stream the track stays empty, and nothing but Exists may be called on it.
        if (index < 0) return;
        _stream = format->streams[index];
        _decoder.reset(avcodec_alloc_context3(codec));
        Check(avcodec_parameters_to_context(_decoder.get(), _stream->codecpar));
        Check(avcodec_open2(_decoder.get(), codec, nullptr));
    }

    bool Exists() const { return _stream != nullptr; }
    const AVCodecParameters& Parameters() const { return *_stream->codecpar; }
    float Length() const { return Seconds(_stream->duration); }
    // 90000 ticks of 1/30000 s are 3 s.
    float Seconds(int64_t ticks) const { return static_cast<float>(av_q2d(_stream->time_base) * double(ticks)); }

    /// Null at the end.
    Owned<AVFrame, av_frame_free> Next() {
        Owned<AVFrame, av_frame_free> frame(av_frame_alloc());
        // EAGAIN means that the decoder wants more input. One packet may not be enough, or may
        // belong to another track, hence the loop.
        int result = 0;
        while ((result = avcodec_receive_frame(_decoder.get(), frame.get())) == AVERROR(EAGAIN)) Feed();
        if (result == AVERROR_EOF) return nullptr;
        Check(result);
        return frame;
    }

private:
    void Feed() {
        const Owned<AVPacket, av_packet_free> packet(av_packet_alloc());
        // A null packet starts draining: the decoder gives up the frames it still holds, then
        // reports the end.
        if (av_read_frame(_format.get(), packet.get()) < 0)
            Check(avcodec_send_packet(_decoder.get(), nullptr));
        else if (packet->stream_index == _stream->index)
            Check(avcodec_send_packet(_decoder.get(), packet.get()));
    }

    static int Read(void* opaque, uint8_t* out, int wanted) {
        Track& self = *static_cast<Track*>(opaque);
        const size_t count = self._bytes.copy(reinterpret_cast<char*>(out), wanted, self._position);
        self._position += count;
        return count > 0 ? static_cast<int>(count) : AVERROR_EOF;
    }

    static int64_t Seek(void* opaque, int64_t offset, int whence) {
        Track& self = *static_cast<Track*>(opaque);
        // This asks for the size and must not move the position.
        if (whence == AVSEEK_SIZE) return std::ssize(self._bytes);
        // The very end is allowed, where Read copies nothing and reports the end. Beyond it,
        // `copy` would throw.
        if (whence != SEEK_SET || offset < 0 || offset > std::ssize(self._bytes)) return AVERROR(EINVAL);
        self._position = offset;
        return offset;
    }

    std::string_view _bytes;
    size_t _position = 0;
    // Declared before the format, which uses it and so has to be destroyed first.
    Owned<AVIOContext, FreeInput> _input;
    Owned<AVFormatContext, avformat_close_input> _format;
    Owned<AVCodecContext, avcodec_free_context> _decoder;
    const AVStream* _stream = nullptr;
};

}  // namespace

struct Movie::State {
    explicit State(std::string file) : bytes(std::move(file)), video(bytes, AVMEDIA_TYPE_VIDEO) {}

    // Declared before the track, which views this member from its construction on.
    std::string bytes;
    Track video;
    Owned<AVFrame, av_frame_free> upcoming;
    Owned<SwsContext, FreeScaler> scaler;
    std::vector<uint8_t> pixels;
};

Movie::Movie(std::string bytes) {
    av_log_set_level(AV_LOG_QUIET);  // What goes wrong is thrown instead.
    _state = std::make_unique<State>(std::move(bytes));
    if (_state->video.Exists()) _state->upcoming = _state->video.Next();
    if (!_state->upcoming) throw std::runtime_error("it has no picture");
    // Starting from a size_t keeps the product out of int arithmetic. 1920 by 1080 takes 8294400
    // bytes, zero until the first Advance that finds a picture.
    _state->pixels.resize(size_t{4} * Width() * Height());
}

// Defined here because deleting the state needs its complete type.
Movie::~Movie() = default;

int Movie::Width() const {
    return _state->video.Parameters().width;
}

int Movie::Height() const {
    return _state->video.Parameters().height;
}

float Movie::Length() const {
    return _state->video.Length();
}

std::span<const uint8_t> Movie::Pixels() const {
    return _state->pixels;
}

std::unique_ptr<SoundStream> Movie::Sound() const {
    Track track(_state->bytes, AVMEDIA_TYPE_AUDIO);
    if (!track.Exists()) return SoundStream::FromSamples({}, 1, AnyRate);
    // Of more than two channels, the first two are kept.
    const int channels = std::clamp(track.Parameters().ch_layout.nb_channels, 1, 2);
    std::vector<int16_t> samples;
    while (const auto frame = track.Next()) {
        // The loop below reads planar floats, with a plane for each channel, so any other layout
        // has to be refused first.
        if (frame->format != AV_SAMPLE_FMT_FLTP || frame->ch_layout.nb_channels < channels)
            throw std::runtime_error("its sound is not AAC");
        // Interleaves the planes: in stereo, `i` = 5 is sample 2 of channel 1.
        for (int i = 0; i < frame->nb_samples * channels; ++i) {
            const float sample = reinterpret_cast<const float*>(frame->data[i % channels])[i / channels];
            // Clamped first, since converting a float that does not fit an int16_t is undefined.
            // 1.0 becomes 32767.
            samples.push_back(static_cast<int16_t>(std::clamp(sample, -1.f, 1.f) * INT16_MAX));
        }
    }
    return SoundStream::FromSamples(std::move(samples), channels, track.Parameters().sample_rate);
}

bool Movie::Advance(float seconds) {
    State& state = *_state;
    Owned<AVFrame, av_frame_free> due;
    // Passes over pictures that are already outdated: with pictures at 0, 0.04 and 0.08 s, asking
    // for 0.05 leaves the second due and the third upcoming.
    while (state.upcoming && state.video.Seconds(state.upcoming->best_effort_timestamp) <= seconds)
        due = std::exchange(state.upcoming, state.video.Next());
    if (!due) return false;

    // The call reuses the old scaler or frees it, so ownership has to be released to it.
    state.scaler.reset(sws_getCachedContext(state.scaler.release(), due->width, due->height,
                                            static_cast<AVPixelFormat>(due->format), Width(), Height(), AV_PIX_FMT_RGBA,
                                            SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!state.scaler) throw std::runtime_error("its picture cannot be converted");
    uint8_t* const planes[4] = {state.pixels.data()};
    const int strides[4] = {4 * Width()};
    sws_scale(state.scaler.get(), due->data, due->linesize, 0, due->height, planes, strides);
    return true;
}

}  // namespace Engine
