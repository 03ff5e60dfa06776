/*
 * Turns ABC notation into sound by running abc2midi and then fluidsynth, and puts sound in a room
 * with SoX. The audio rings on past the last beat, so the musical length is read from the MIDI
 * file instead. Reverberate is a separate step that leaves the level changed, so callers set the
 * loudness after it.
 */
#include "bake/audio/Score.h"

#include <cmath>

#include "bake/audio/Workshop.h"
#include "engine/core/Node.h"

namespace Bake {
namespace {

constexpr std::string_view SoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

/// Reads just enough of a standard MIDI file, of one tempo, to tell how long it is.
class MidiReader {
public:
    explicit MidiReader(std::string_view bytes) : _bytes(bytes) {}

    // Skips to the track count, then takes the longest track, as tracks play together. All tracks
    // are walked before the tempo is used, since it is found on the way. With 480 ticks to a
    // quarter, 3835 ticks round to 16 eighths, or 4 seconds at the default tempo.
    double Seconds() {
        _position = 10;
        const unsigned tracks = Number(2), ticksPerQuarter = Number(2);
        unsigned ticks = 0;
        for (unsigned track = 0; track < tracks; ++track) ticks = std::max(ticks, TrackTicks());
        // Tracks end a few ticks off the beat.
        const double eighths = std::round(2.0 * ticks / ticksPerQuarter);
        return eighths / 2 * _microsecondsPerQuarter * 1e-6;
    }

private:
    // Reads the highest byte first. The cast stops a signed char from spreading its sign, and at()
    // throws when the file ends early.
    unsigned Number(int bytes) {
        unsigned value = 0;
        while (bytes-- > 0) value = value << 8 | static_cast<uint8_t>(_bytes.at(_position++));
        return value;
    }

    // Each byte brings seven bits, and a set top bit means that more follow: 0x83 0x60 is 3 * 128
    // + 96 = 480.
    unsigned VariableNumber() {
        unsigned value = 0, byte = 0;
        do {
            byte = Number(1);
            value = value << 7 | (byte & 0x7f);
        } while (byte & 0x80);
        return value;
    }

    unsigned TrackTicks() {
        constexpr unsigned Meta = 0xff, Tempo = 0x51, ProgramChange = 0xc0;
        _position += 4;
        const size_t size = Number(4);
        unsigned ticks = 0;
        for (const size_t end = _position + size; _position < end;) {
            ticks += VariableNumber();
            const unsigned status = Number(1);
            if (status != Meta) {
                // Steps over the event's data bytes; every event is expected to carry its own
                // status byte.
                _position += (status & 0xf0) == ProgramChange ? 1 : 2;
                continue;
            }
            const unsigned type = Number(1), length = VariableNumber();
            if (type == Tempo)
                _microsecondsPerQuarter = Number(3);
            else
                _position += length;
        }
        return ticks;
    }

    std::string_view _bytes;
    size_t _position = 0;
    // The MIDI default, 120 beats a minute, for a file that sets no tempo.
    unsigned _microsecondsPerQuarter = 500'000;
};

}  // namespace

Performance Perform(std::string_view abc) {
    const Workshop workshop;
    workshop.Write("score.abc", abc);
    const std::string remarks = workshop.Run("abc2midi score.abc -o score.mid");
    // npos is the largest size_t, so this is the earlier of the two, or npos if there is neither.
    const size_t complaint = std::min(remarks.find("Error"), remarks.find("Warning"));
    if (complaint != remarks.npos)
        throw Engine::ContentError(remarks.substr(complaint, remarks.find('\n', complaint) - complaint));

    // Chorus and reverb are switched off here, so that the sound stays dry for Reverberate.
    workshop.Run(fmt::format(
        "fluidsynth -niq -r {} -C0 -R0 -o synth.dynamic-sample-loading=1 -o synth.lock-memory=0 -O float -F "
        "score.wav {} score.mid",
        Wave::Rate, SoundFont));
    return {Wave::Read(workshop.File("score.wav")), MidiReader(workshop.Read("score.mid")).Seconds()};
}

Wave Reverberate(Wave wave, float reverberance) {
    const Workshop workshop;
    wave.Amplify(0.25f / wave.Peak());  // SoX clips at full scale.
    wave.WriteWav(workshop.File("dry.wav"));
    // The two seconds of silence give the tail room to die away, and make the result that much
    // longer.
    workshop.Run(fmt::format("sox -R dry.wav wet.wav pad 0 2 reverb {} 60 70 {} 10 -4", reverberance,
                             wave.channels == 2 ? 80 : 0));
    return Wave::Read(workshop.File("wet.wav"));
}

}  // namespace Bake
