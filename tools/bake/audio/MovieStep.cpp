// An SVG picture, tracks that move its parts, and a score become MP4 files of several sizes.

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/args.h>

#include "bake/Step.h"
#include "bake/Yaml.h"
#include "bake/audio/Score.h"
#include "bake/audio/Workshop.h"
#include "engine/audio/MoviePlayer.h"
#include "engine/core/Files.h"
#include "engine/core/OrderedMap.h"

namespace Bake {
namespace {

using namespace Engine;
using Size = std::array<int, 2>;

constexpr int FramesPerSecond = 30;
constexpr float Loudness = -20;
constexpr float SoundFadeSeconds = 0.6f;

/// Gives the element with that id new attributes, in place of those written after the id.
void SetAttributes(std::string& svg, std::string_view id, std::string_view attributes) {
    // The leading space keeps the mark from matching the end of a longer attribute name, such as
    // data-id.
    const std::string mark = fmt::format(" id=\"{}\"", id);
    Require(svg.find(mark) != svg.npos, "the picture has no element '{}'", id);
    // Everything from the id to the next '/' or '>' is replaced, so attributes that must stay
    // belong before the id, and replaceable ones may hold neither character. Given x="2", the text
    // id="cup" x="1" becomes id="cup" x="2".
    const size_t start = svg.find(mark) + mark.size();
    svg.replace(start, svg.find_first_of("/>", start) - start, fmt::format(" {}", attributes));
}

struct Track {
    std::string id;
    std::string set;                       ///< Attributes, with a {} for each number of a key.
    std::vector<std::vector<float>> keys;  ///< A time, then the numbers.

    // Holds the first key before its time and the last key after its own, and eases between
    // neighbours otherwise. Keys must be in order of time, which is not checked; two keys of the
    // same time make a jump. Between 10 at 0 seconds and 30 at 2 seconds, time 0.5 has progress
    // 0.25, eased to about 0.156, which gives about 13.1.
    std::string At(float time) const {
        Require(!keys.empty() && !keys[0].empty() &&
                    std::ranges::count(keys, keys[0].size(), &std::vector<float>::size) == std::ssize(keys),
                "the track '{}' needs keys of one length", id);
        const auto next = std::ranges::find_if(keys, [&](const auto& key) { return key[0] > time; });
        const auto& from = next == keys.begin() ? *next : next[-1];
        const auto& to = next == keys.end() ? from : *next;
        // While a key is held, both references name it, and its span of zero must not be divided
        // by.
        const float progress = &from == &to ? 0 : (time - from[0]) / (to[0] - from[0]);
        const float eased = progress * progress * (3 - 2 * progress);
        fmt::dynamic_format_arg_store<fmt::format_context> numbers;
        for (size_t i = 1; i < from.size(); ++i) numbers.push_back(std::lerp(from[i], to[i], eased));
        return fmt::vformat(set, numbers);
    }

    REFLECT_RECORD(Track, id, set, keys);
};

struct Storyboard {
    std::string picture;  ///< Its root has the id "stage", and is cropped to each size's shape.
    std::string score;
    float length = 0;
    OrderedMap<std::string, Size> sizes;
    std::vector<Track> tracks;

    REFLECT_RECORD(Storyboard, picture, score, length, sizes, tracks);
};

std::string Film(const Storyboard& board, const std::filesystem::path& folder, Size size) {
    const Workshop workshop;
    std::string svg = ReadFile(folder / board.picture);
    SetAttributes(svg, "stage",
                  fmt::format(R"(width="{}" height="{}" preserveAspectRatio="xMidYMid slice")", size[0], size[1]));
    // One text is edited frame after frame, which works because each track overwrites what it
    // wrote before. A length of 2.5 seconds gives 75 frames, 0.svg to 74.svg, which ffmpeg counts
    // through with %d.svg.
    for (int frame = 0; frame < std::lround(board.length * FramesPerSecond); ++frame) {
        for (const Track& track : board.tracks)
            SetAttributes(svg, track.id, track.At(static_cast<float>(frame) / FramesPerSecond));
        workshop.Write(fmt::format("{}.svg", frame), svg);
    }

    Wave sound = Reverberate(Perform(ReadFile(folder / board.score)).wave, TavernReverberance);
    // Reverb lengthens the sound, so the cut has to follow it for sound and picture to end
    // together.
    sound.Cut(board.length, SoundFadeSeconds);
    sound.LevelOverall(Loudness);
    sound.WriteWav(workshop.File("sound.wav"));

    // Colour is stored at half size both ways in yuv420p, so libx264 needs the storyboard's widths
    // and heights to be even. With faststart the index moves to the front, so playing can begin
    // before the whole file is read.
    workshop.Run(
        fmt::format("ffmpeg -v error -framerate {} -i %d.svg -i sound.wav -c:v libx264 -preset veryfast -crf 17 "
                    "-x264-params aq-mode=3 -pix_fmt yuv420p -threads 1 -c:a aac -movflags +faststart movie.mp4",
                    FramesPerSecond));
    return workshop.Read("movie.mp4");
}

std::vector<Job> PlanMovies(const Content& content) {
    std::vector<Job> jobs;
    for (const auto& file : content.Files("movies", ".yaml")) {
        // Read while planning, since the board names the other input files and the sizes, each of
        // which becomes a job.
        const auto board = Read<Storyboard>(LoadYaml(file));
        const auto folder = file.parent_path();
        for (const auto& size : board.sizes) {
            // Holds the size's key but not the storyboard's name, so keys must differ across all
            // storyboards.
            const std::string path = fmt::format("{}/{}", MovieFile::Kind, size.first);
            const auto run = [=] { return std::vector<Output>{{"movies", path, Film(board, folder, size.second)}}; };
            jobs.push_back({path, {file, folder / board.picture, folder / board.score}, "movie 1", run});
        }
    }
    return jobs;
}

const Step Movies(PlanMovies);

}  // namespace
}  // namespace Bake
