#include "engine/assets/Bundle.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <system_error>

#include <zip.h>

#include "engine/assets/Assets.h"
#include "engine/core/Digest.h"
#include "engine/core/Node.h"

namespace Engine {
namespace {

/// Parts the name from the bytes in an entry's digest, so that no other name and bytes give the same text.
constexpr std::string_view AfterTheName{"\0", 1};

DigestOfPieces StartDigest(std::string_view entry) {
    DigestOfPieces digest;
    digest.Add(entry);
    digest.Add(AfterTheName);
    return digest;
}

/// The system's reason when it would not let the bundle be opened or read (descriptors, permissions, the disk,
/// memory), or nothing when the fault is in the bytes or the file is not there. A seek that the system calls invalid
/// was asked for by damaged bytes.
std::optional<std::error_code> SystemCause(const zip_error_t& error) {
    const int cause = zip_error_code_system(&error);
    if (zip_error_code_zip(&error) == ZIP_ER_MEMORY) return std::make_error_code(std::errc::not_enough_memory);
    const bool isTheBytes = cause == 0 || cause == EINVAL;
    const bool isMissing = cause == ENOENT || cause == ENOTDIR;
    if (zip_error_system_type(&error) != ZIP_ET_SYS || isTheBytes || isMissing) return std::nullopt;
    return std::error_code(cause, std::generic_category());
}

/// Ends the run when the system would not let the bundle be opened or read: what it holds is not known to be damaged,
/// and whoever wanted it cannot go on without it.
void EndIfRefused(const zip_error_t& error, const std::string& file) {
    if (const auto cause = SystemCause(error))
        Assets::RefuseUnreadable(std::filesystem::filesystem_error("cannot read", file, *cause));
}

/// Null when the file is missing or damaged.
zip* OpenArchive(const std::string& file) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_file_create(file.c_str(), 0, -1, &error);
    zip* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    if (!archive && source) zip_source_free(source);
    if (!archive && zip_error_code_zip(&error) != ZIP_ER_NOENT) EndIfRefused(error, file);
    zip_error_fini(&error);
    return archive;
}

}  // namespace

Bundle::Bundle(const std::filesystem::path& file) : _file(file.string()), _archive(OpenArchive(_file), &zip_discard) {
    std::error_code unknown;
    Require(_archive != nullptr, "the bundle {} is {}", _file,
            std::filesystem::exists(file, unknown) ? "damaged" : "missing");
    for (zip_int64_t i = 0, count = zip_get_num_entries(_archive.get(), 0); i < count; ++i) {
        if (const char* name = zip_get_name(_archive.get(), i, 0)) _entries.emplace_back(name);
    }
}

std::string Bundle::DigestOf(std::string_view entry, std::string_view bytes) {
    DigestOfPieces digest = StartDigest(entry);
    digest.Add(bytes);
    return digest.Finish();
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
    if (!file) EndIfRefused(*zip_get_error(_archive.get()), _file);
    DigestOfPieces digest = StartDigest(entry);
    char beyond = 0;
    // The checksum is only compared on reading past the end.
    const bool whole =
        file && read(file.get(), std::min(facts.size, LargestEntry), digest) && zip_fread(file.get(), &beyond, 1) == 0;
    if (!whole && file) EndIfRefused(*zip_file_get_error(file.get()), _file);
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
    const bool sought = file && zip_fseek(file.get(), static_cast<zip_int64_t>(offset), SEEK_SET) == 0;
    const zip_int64_t read = sought ? zip_fread(file.get(), into, count) : -1;
    if (read >= 0) return static_cast<std::size_t>(read);
    EndIfRefused(file ? *zip_file_get_error(file.get()) : *zip_get_error(_archive.get()), _file);
    return 0;
}

}  // namespace Engine
