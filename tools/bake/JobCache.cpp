/*
 * Turns a job into a key and keeps its outputs in a file of that name. A changed name, recipe or
 * input gives another key, so old entries are simply no longer asked for and need no invalidation.
 */
#include "bake/JobCache.h"

#include <fmt/format.h>

#include "engine/core/Digest.h"
#include "engine/core/Files.h"
#include "engine/core/Node.h"

namespace Bake {

using Engine::Digest;
using Engine::Node;

namespace {

std::string DigestOfFile(const std::filesystem::path& file) {
    // Fonts and sound fonts are too large to read on every bake, and only change with their package.
    constexpr std::uintmax_t LargestRead = 8 << 20;
    const std::uintmax_t size = std::filesystem::file_size(file);
    // A file of exactly 8 MiB is still read; above that, size and modification time stand in for
    // the bytes.
    if (size <= LargestRead) return Digest(Engine::ReadFile(file));
    return fmt::format("{} {}", size, std::filesystem::last_write_time(file).time_since_epoch().count());
}

}  // namespace

std::string JobCache::KeyOf(const Job& job) {
    std::string everything = job.name + '\n' + job.recipe + '\n';
    for (const std::filesystem::path& input : job.inputs) {
        // Inputs shared by many jobs are digested once per cache object. The map is filled without
        // a lock, so keys must be made on one thread.
        std::string& digest = _fileDigests[input.string()];
        if (digest.empty()) digest = input.filename().string() + DigestOfFile(input);
        everything += digest;
    }
    return Digest(everything);
}

bool JobCache::Fetch(const std::string& key, std::vector<Output>& outputs) const {
    const std::optional<std::string> bytes = Engine::TryReadFile(_folder / key);
    if (!bytes) return false;
    try {
        const Node stored = Node::Decode(*bytes);
        for (const Node& output : stored.Items()) {
            outputs.push_back({output[0].AsText(), output[1].AsText(), output[2].AsText()});
        }
        return true;
    } catch (const Engine::ContentError&) {
        // Some outputs may have been added before the damage showed; the caller must see a plain
        // miss.
        outputs.clear();
        return false;
    }
}

void JobCache::Store(const std::string& key, const std::vector<Output>& outputs) const {
    Node stored;
    for (const Output& output : outputs) {
        Node triple;
        // Fetch reads these three by index, so their order must match there.
        for (const std::string& part : {output.bundle, output.path, output.bytes}) triple.Append(Node(part));
        stored.Append(std::move(triple));
    }
    Engine::WriteFileAtomically(_folder / key, stored.Encode());
}

}  // namespace Bake
