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

namespace {

constexpr zip_uint64_t LargestEntry = 256 << 20;

using EntryFile = std::unique_ptr<zip_file_t, int (*)(zip_file_t*)>;

}  // namespace

std::string Bundle::Read(const std::string& entry) const {
    std::string bytes;
    Check(entry, [&](zip_file_t* file, zip_uint64_t size, DigestOfPieces& digest) {
        bytes.resize(size);
        if (zip_fread(file, bytes.data(), bytes.size()) != std::ssize(bytes)) return false;
        digest.Add(bytes);
        return true;
    });
    return bytes;
}

std::size_t Bundle::Verify(const std::string& entry) const {
    constexpr std::size_t Piece = 1 << 16;
    zip_uint64_t whole = 0;
    Check(entry, [&](zip_file_t* file, zip_uint64_t size, DigestOfPieces& digest) {
        std::string piece(Piece, '\0');
        for (zip_uint64_t done = 0; done < size; done += piece.size()) {
            piece.resize(std::min<zip_uint64_t>(Piece, size - done));
            if (zip_fread(file, piece.data(), piece.size()) != std::ssize(piece)) return false;
            digest.Add(piece);
        }
        whole = size;
        return true;
    });
    return whole;
}

void Bundle::Check(const std::string& entry,
                   const std::function<bool(zip_file*, std::uint64_t, DigestOfPieces&)>& read) const {
    const std::scoped_lock lock(_reading);
    zip_stat_t facts;
    Require(zip_stat(_archive.get(), entry.c_str(), 0, &facts) == 0, "the bundle {} has no {}", _file, entry);

    const EntryFile file(zip_fopen_index(_archive.get(), facts.index, 0), &zip_fclose);
    DigestOfPieces digest;
    char beyond = 0;
    // The checksum is only compared on reading past the end.
    const bool whole =
        file && read(file.get(), std::min(facts.size, LargestEntry), digest) && zip_fread(file.get(), &beyond, 1) == 0;
    zip_uint32_t length = 0;
    const char* expected = zip_file_get_comment(_archive.get(), facts.index, &length, ZIP_FL_ENC_RAW);
    Require(whole && expected && std::string_view(expected, length) == digest.Finish(),
            "{} in the bundle {} is damaged", entry, _file);
}

std::size_t Bundle::ReadPart(const std::string& entry, std::size_t offset, char* into, std::size_t count) const {
    const std::scoped_lock lock(_reading);
    const zip_int64_t index = zip_name_locate(_archive.get(), entry.c_str(), 0);
    if (index < 0) return 0;
    const EntryFile file(zip_fopen_index(_archive.get(), index, 0), &zip_fclose);
    if (!file || zip_fseek(file.get(), static_cast<zip_int64_t>(offset), SEEK_SET) != 0) return 0;
    const zip_int64_t read = zip_fread(file.get(), into, count);
    return read > 0 ? static_cast<std::size_t>(read) : 0;
}

}  // namespace Engine
