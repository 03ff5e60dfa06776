/*
 * Gives encoded sound files and ready-made samples the same way of being read piece by piece. An
 * encoded file stays in memory whole, and libsndfile decodes from it through callbacks that share
 * one byte position. Ready-made samples are copied out from a running index. `ReadAll` is built on
 * the virtual `Read`, so it serves both.
 */
#include "engine/audio/SoundStream.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include <sndfile.h>

namespace Engine {
namespace {

class FileStream final : public SoundStream {
public:
    explicit FileStream(std::string bytes) : _bytes(std::move(bytes)) {
        SF_VIRTUAL_IO io{.get_filelen = Size, .seek = Seek, .read = ReadBytes, .tell = Tell};
        // The callbacks get `this` back as their argument, so the object must stay at one address.
        // Opening already calls them, which works because the members have their initial values
        // before this body runs.
        _file.reset(sf_open_virtual(&io, SFM_READ, &_info, this));
        if (!_file) throw std::runtime_error(sf_strerror(nullptr));
        if (_info.channels > 2) throw std::runtime_error("it has more than two channels");
    }

    int Channels() const override { return _info.channels; }
    int Rate() const override { return _info.samplerate; }
    size_t Read(std::span<int16_t> samples) override {
        // Counts single samples, not frames, so a stereo buffer must hold an even number.
        return sf_read_short(_file.get(), samples.data(), std::ssize(samples));
    }
    void Rewind() override { sf_seek(_file.get(), 0, SEEK_SET); }

private:
    static FileStream& Of(void* self) { return *static_cast<FileStream*>(self); }
    static sf_count_t Size(void* self) { return std::ssize(Of(self)._bytes); }
    static sf_count_t Tell(void* self) { return Of(self)._position; }

    static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
        const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(self) : Size(self);
        // `ReadBytes` relies on this range, since `copy` throws when it starts past the end.
        // Seeking to 150 in 100 bytes lands on 100, where a read gives 0.
        return Of(self)._position = std::clamp<sf_count_t>(origin + offset, 0, Size(self));
    }

    static sf_count_t ReadBytes(void* out, sf_count_t wanted, void* self) {
        const auto count = static_cast<sf_count_t>(Of(self)._bytes.copy(static_cast<char*>(out), wanted, Tell(self)));
        Of(self)._position += count;
        return count;
    }

    std::string _bytes;
    sf_count_t _position = 0;
    SF_INFO _info{};
    // Declared last, so it is closed while the bytes and the position that its callbacks use still
    // exist.
    std::unique_ptr<SNDFILE, decltype(&sf_close)> _file{nullptr, sf_close};
};

class SampleStream final : public SoundStream {
public:
    SampleStream(std::vector<int16_t> samples, int channels, int rate)
        : _samples(std::move(samples)), _channels(channels), _rate(rate) {}

    int Channels() const override { return _channels; }
    int Rate() const override { return _rate; }
    size_t Read(std::span<int16_t> samples) override {
        // `_position` never passes the size, so the subtraction cannot wrap.
        const size_t count = std::min(samples.size(), _samples.size() - _position);
        std::copy_n(_samples.data() + _position, count, samples.begin());
        _position += count;
        return count;
    }
    void Rewind() override { _position = 0; }

private:
    std::vector<int16_t> _samples;
    int _channels;
    int _rate;
    size_t _position = 0;
};

}  // namespace

std::vector<int16_t> SoundStream::ReadAll() {
    constexpr size_t Piece = 1 << 15;
    std::vector<int16_t> samples;
    // Starts where the stream stands. A short piece ends the loop: 40000 samples come as 32768 and
    // 7232, while exactly 32768 need a second read that gives 0.
    for (size_t count = Piece; count == Piece;) {
        const size_t known = samples.size();
        samples.resize(known + Piece);
        count = Read(std::span(samples).subspan(known));
        samples.resize(known + count);
    }
    return samples;
}

std::unique_ptr<SoundStream> SoundStream::FromFile(std::string bytes) {
    return std::make_unique<FileStream>(std::move(bytes));
}

std::unique_ptr<SoundStream> SoundStream::FromSamples(std::vector<int16_t> samples, int channels, int rate) {
    return std::make_unique<SampleStream>(std::move(samples), channels, rate);
}

}  // namespace Engine
