#pragma once

#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Routine.h"

namespace Engine {

/// A baked MP4, under its file name.
struct MovieFile {
    static constexpr std::string_view Kind = "movies";

    std::string name;
    std::string bytes;

    static Asset<MovieFile> Load(const AssetEntry& entry) {
        return std::make_shared<MovieFile>(MovieFile{entry.name, entry.Read()});
    }
};

/// Provided by a run that is watched. Without it movies take no time, and nothing is decoded.
struct MovieAudience {};

/// Shows a baked movie over everything, fitted to the screen on black, and ends with it. A touch or the back key skips
/// it; one that is missing or damaged is logged and skipped.
Routine PlayMovie(std::string name);
/// The same for a movie at hand, watched or not.
Routine PlayMovie(Asset<MovieFile> file);

}  // namespace Engine
