#include "engine/assets/Bundle.h"

#include <algorithm>

#include <zip.h>

#include "engine/core/Digest.h"
#include "engine/core/Node.h"

namespace Engine {

Bundle::Bundle(const std::filesystem::path& file)
    : _file(file.string()), _archive(zip_open(_file.c_str(), ZIP_RDONLY, nullptr), &zip_discard) {
    Require(_archive != nullptr, "the bundle {} is missing or damaged", _file);
    for (zip_int64_t i = 0, count = zip_get_num_entries(_archive.get(), 0); i < count; ++i) {
        if (const char* name = zip_get_name(_archive.get(), i, 0)) _entries.emplace_back(name);
    }
}

bool Bundle::Contains(std::string_view entry) const {
    return std::ranges::find(_entries, entry) != _entries.end();
}

std::string Bundle::Read(const std::string& entry) const {
    constexpr zip_uint64_t LargestEntry = 256 << 20;
    const std::scoped_lock lock(_reading);
    zip_stat_t facts;
    Require(zip_stat(_archive.get(), entry.c_str(), 0, &facts) == 0, "the bundle {} has no {}", _file, entry);

    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(_archive.get(), facts.index, 0),
                                                                 &zip_fclose);
    std::string bytes(std::min(facts.size, LargestEntry), '\0');
    char beyond = 0;
    // The checksum is only compared on reading past the end.
    const bool whole = file && zip_fread(file.get(), bytes.data(), bytes.size()) == std::ssize(bytes) &&
                       zip_fread(file.get(), &beyond, 1) == 0;
    zip_uint32_t length = 0;
    const char* digest = zip_file_get_comment(_archive.get(), facts.index, &length, ZIP_FL_ENC_RAW);
    Require(whole && digest && std::string_view(digest, length) == Digest(bytes), "{} in the bundle {} is damaged",
            entry, _file);
    return bytes;
}

}  // namespace Engine
