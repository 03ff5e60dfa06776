#include "engine/assets/Assets.h"

#include <map>
#include <set>
#include <sstream>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Refusal.h"

namespace Engine {
namespace {

template <class Value>
using ByName = std::map<std::string, Value, std::less<>>;

struct Library {
    std::filesystem::path folder;
    ByName<std::string> bundleOfEntry;
    ByName<std::weak_ptr<const Bundle>> bundles;
    ByName<std::weak_ptr<const void>> assets;
    std::set<std::string> loading;
    bool verifying = false;
};

Library library;

std::string EntryPath(std::string_view kind, std::string_view name) {
    return fmt::format("{}/{}", kind, name);
}

/// Throws a ContentError when the file is missing or damaged.
std::shared_ptr<const Bundle> Open(std::string_view name) {
    std::weak_ptr<const Bundle>& known = library.bundles[std::string(name)];
    std::shared_ptr<const Bundle> bundle = known.lock();
    if (!bundle)
        known = bundle = std::make_shared<Bundle>(library.folder / std::string(name).append(Assets::BundleSuffix));
    return bundle;
}

/// Room for a hundred times the entries that the game has.
constexpr std::uintmax_t LargestCatalogue = 8 * 1024 * 1024;

std::string ReadCatalogue(const std::filesystem::path& folder) {
    try {
        return ReadFile(folder / Assets::CatalogueFile, LargestCatalogue);
    } catch (const std::filesystem::filesystem_error&) {
        throw Refusal({"refusals.noassets", "The game's assets are missing from {0}", {Plain(folder.string())}});
    }
}

[[noreturn]] void EndTheRun(std::string_view complaint) {
    Log::Fatal({"refusals.content", "The game cannot go on: {0}", {Plain(std::string(complaint))}});
}

}  // namespace

std::string AssetEntry::Read(std::string_view suffix) const {
    return bundle->Read(Path(suffix));
}

std::string AssetEntry::Path(std::string_view suffix) const {
    return EntryPath(kind, name).append(suffix);
}

void Assets::Mount(const std::filesystem::path& folder) {
    std::istringstream catalogue(ReadCatalogue(folder));
    library = {.folder = folder};
    for (std::string entry, bundle; std::getline(catalogue, entry, '\t') && std::getline(catalogue, bundle);) {
        library.bundleOfEntry[entry] = bundle;
    }
}

const std::filesystem::path& Assets::Folder() {
    return library.folder;
}

std::string_view Assets::BundleOf(std::string_view kind, std::string_view name) {
    const auto found = library.bundleOfEntry.find(EntryPath(kind, name));
    return found == library.bundleOfEntry.end() ? std::string_view{} : found->second;
}

std::vector<std::string> Assets::Names(std::string_view kind) {
    const std::string prefix = EntryPath(kind, "");
    std::vector<std::string> names;
    for (const auto& [entry, bundle] : library.bundleOfEntry) {
        if (entry.starts_with(prefix)) names.push_back(entry.substr(prefix.size()));
    }
    return names;
}

std::shared_ptr<const Bundle> Assets::OpenBundle(std::string_view name) {
    std::shared_ptr<const Bundle> bundle;
    Log::Catching("Cannot open a bundle", [&] { bundle = Open(name); });
    return bundle;
}

bool Assets::IsVerifying() {
    return library.verifying;
}
void Assets::SetVerifying(bool verifying) {
    library.verifying = verifying;
}

std::shared_ptr<const void> Assets::Obtain(std::string_view kind, std::string_view name, Loader load, bool isVital) {
    const std::string path = EntryPath(kind, name);
    if (const auto known = library.assets.find(path); known != library.assets.end()) {
        if (auto asset = known->second.lock()) return asset;
    }
    const std::string_view bundleName = BundleOf(kind, name);
    if (bundleName.empty()) return nullptr;
    if (!library.loading.insert(path).second) {
        Log::Error("{} refers to itself", path);
        return nullptr;
    }

    std::shared_ptr<const void> asset;
    try {
        library.assets[path] = asset = load({Open(bundleName), std::string(kind), std::string(name)});
    } catch (const std::exception& error) {
        const std::string complaint = fmt::format("{} (while loading {})", error.what(), path);
        // The bake goes on to find every mistake; a game without one of its vital assets cannot be played.
        if (isVital && !IsVerifying()) EndTheRun(complaint);
        Log::Error(complaint);
    }
    library.loading.erase(path);
    return asset;
}

void Assets::RefuseWrongKind(std::string_view kind, std::string_view name) {
    if (!IsVerifying())
        EndTheRun(fmt::format("the baked data is of another kind (while loading {})", EntryPath(kind, name)));
}

void Assets::ReportMissing(std::string_view name, const Origin& origin) {
    Log::Error(origin.Annotate(fmt::format("there is no usable asset '{}' of the kind wanted here", name)));
}

}  // namespace Engine
