/*
 * Sorts the outputs of all jobs into bundles and loose files and rewrites those whose signature
 * differs from the last bake's. A signature is a digest of the keys of the jobs behind a file, so
 * the bytes themselves are not compared. The signatures are kept in the output folder, where they
 * also tell which files an earlier bake made and may be removed.
 */
#include "bake/Packer.h"

#include <map>
#include <sstream>

#include <zip.h>

#include "bake/JobCache.h"
#include "engine/assets/Assets.h"
#include "engine/core/Digest.h"
#include "engine/core/Files.h"

namespace Bake {

using namespace Engine;
namespace fs = std::filesystem;

namespace {

constexpr std::string_view SignaturesFile = ".signatures";

// Points into the batches given to Pack, which must outlive it.
struct PlannedFile {
    std::vector<const Output*> outputs;
    std::string keys;
};

void WriteBundle(const fs::path& file, const std::vector<const Output*>& outputs) {
    fs::create_directories(file.parent_path());
    // If anything below throws, the deleter discards the archive without writing the entries added
    // so far.
    std::unique_ptr<zip_t, void (*)(zip_t*)> archive(zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr),
                                                     &zip_discard);
    Require(archive != nullptr, "cannot write {}", file.string());
    for (const Output* output : outputs) {
        // The final 0 leaves the buffer with the caller. Its bytes are read when the archive is
        // closed, so the outputs must stay in place until then.
        zip_source_t* source = zip_source_buffer(archive.get(), output->bytes.data(), output->bytes.size(), 0);
        const zip_int64_t index = zip_file_add(archive.get(), output->path.c_str(), source, ZIP_FL_ENC_UTF_8);
        const std::string digest = Bundle::DigestOf(output->path, output->bytes);
        // Pictures and sounds are compressed already, and the rest is small.
        Require(index >= 0 && zip_set_file_compression(archive.get(), index, ZIP_CM_STORE, 0) == 0 &&
                    zip_file_set_comment(archive.get(), index, digest.data(), digest.size(), 0) == 0,
                "cannot add {} to {}", output->path, file.string());
    }
    // A failed close leaves the archive open for the deleter; after a successful one it must be
    // released, or it would be freed twice.
    Require(zip_close(archive.get()) == 0, "cannot write {}", file.string());
    std::ignore = archive.release();  // Closing freed it.
}

std::map<std::string, std::string> ReadSignatures(const fs::path& folder) {
    std::map<std::string, std::string> signatures;
    // Without a signatures file the result is empty, and every planned file is written.
    std::istringstream lines(TryReadFile(folder / SignaturesFile).value_or(""));
    for (std::string file, signature; std::getline(lines, file, '\t') && std::getline(lines, signature);) {
        signatures[file] = signature;
    }
    return signatures;
}

void WriteIfChanged(const fs::path& file, const std::string& text) {
    // A missing file compares unequal to any text, so even an empty text gets its file.
    if (TryReadFile(file) != text) WriteFileAtomically(file, text);
}

}  // namespace

int Pack(const std::vector<Batch>& batches, const fs::path& folder) {
    std::map<std::string, PlannedFile> files;
    std::map<std::string, std::string> makers;
    std::string catalogue;
    for (const Batch& batch : batches) {
        for (const Output& output : batch.outputs) {
            const auto [maker, isFirst] = makers.emplace(output.path, batch.job);
            // This loop ends before anything is written, so a clash leaves the folder untouched.
            Require(isFirst, "{} and {} both make {}", maker->second, batch.job, output.path);
            const bool isLoose = output.bundle.empty();
            PlannedFile& file = files[isLoose ? output.path : output.bundle + std::string(Assets::BundleSuffix)];
            file.outputs.push_back(&output);
            // Added once per output: two outputs of one job in the same bundle add its key twice,
            // so the signature also follows their number.
            file.keys += batch.key;
            if (!isLoose) catalogue += fmt::format("{}\t{}\n", output.path, output.bundle);
        }
    }

    int written = 0;
    std::map<std::string, std::string> earlier = ReadSignatures(folder);
    std::string signatures;
    for (const auto& [name, file] : files) {
        const std::string signature = Digest(file.keys);
        // An unknown name gets an empty signature here and thus counts as changed. The second test
        // brings back a file that was deleted by hand.
        if (earlier[name] != signature || !fs::exists(folder / name)) {
            const Output& first = *file.outputs.front();
            first.bundle.empty() ? WriteFileAtomically(folder / name, first.bytes)
                                 : WriteBundle(folder / name, file.outputs);
            ++written;
        }
        earlier.erase(name);
        signatures += fmt::format("{}\t{}\n", name, signature);
    }
    // What is left was made by an earlier bake and not planned now. Files that the signatures do
    // not list are not touched.
    for (const auto& [name, signature] : earlier) fs::remove(folder / name);
    WriteIfChanged(folder / Assets::CatalogueFile, Assets::SignCatalogue(catalogue));
    // Comes last, so that after a failed write the old signatures remain and the next bake writes
    // the changed files again.
    WriteIfChanged(folder / SignaturesFile, signatures);
    return written;
}

}  // namespace Bake
