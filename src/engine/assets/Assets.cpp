#include "engine/assets/Assets.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "engine/core/Digest.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Refusal.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

template <class Value>
using ByName = std::map<std::string, Value, std::less<>>;

struct Library {
    fs::path folder;
    ByName<std::string> bundleOfEntry;
    ByName<std::weak_ptr<const Bundle>> bundles;
    /// Why each bundle that could not be opened could not, as it was logged.
    ByName<std::string> unusableBundles;
    ByName<std::weak_ptr<const void>> assets;
    std::set<std::string, std::less<>> loading;
    /// The assets whose want has been logged: they or their bundles could not be read.
    std::set<std::string, std::less<>> toldOf;
    bool verifying = false;
};

Library library;

std::string EntryPath(std::string_view kind, std::string_view name) {
    return fmt::format("{}/{}", kind, name);
}

/// Whether the file holds any of the entries that the catalogue puts in the bundle: one that holds none, such as
/// another bundle's, is damaged as a whole. An entry that the one or the other lacks is missing on its own.
bool IsOfBundle(const Bundle& bundle, std::string_view name) {
    const auto isListed = [&](const std::string& entry) {
        const auto found = library.bundleOfEntry.find(entry);
        return found != library.bundleOfEntry.end() && found->second == name;
    };
    return bundle.Entries().empty() || std::ranges::any_of(bundle.Entries(), isListed);
}

/// Throws a ContentError when the file is missing or damaged, or holds none of the bundle's entries; an AlreadyTold
/// once that has been said.
std::shared_ptr<const Bundle> Open(std::string_view name) {
    if (const auto unusable = library.unusableBundles.find(name); unusable != library.unusableBundles.end())
        throw Assets::AlreadyTold(unusable->second);
    std::weak_ptr<const Bundle>& known = library.bundles[std::string(name)];
    std::shared_ptr<const Bundle> bundle = known.lock();
    if (bundle) return bundle;
    try {
        const fs::path file = library.folder / std::string(name).append(Assets::BundleSuffix);
        bundle = std::make_shared<Bundle>(file);
        Require(IsOfBundle(*bundle, name), "the bundle {} is damaged: it holds none of its entries", file.string());
        known = bundle;
    } catch (const ContentError& error) {
        library.unusableBundles.emplace(name, error.what());
        throw;
    }
    return bundle;
}

/// Room for a hundred times the entries that the game has.
constexpr std::uintmax_t LargestCatalogue = 8 * 1024 * 1024;
/// Begins the catalogue's last line, whose digest covers every line before it.
constexpr std::string_view DigestLine = "digest\t";

/// The catalogue's lines, without their digest.
std::string ReadCatalogue(const fs::path& folder) {
    const fs::path file = folder / Assets::CatalogueFile;
    std::string text;
    try {
        text = ReadFile(file, LargestCatalogue);
    } catch (const fs::filesystem_error& error) {
        if (error.code() == std::errc::no_such_file_or_directory)
            throw Refusal({"refusals.noassets", "The game's assets are missing from {0}", {Plain(folder.string())}});
        // One that is no file at all, such as a folder or a pipe, holds no catalogue, as a damaged one does not.
        const bool isNoFile = error.code() == std::errc::invalid_argument || error.code() == std::errc::is_a_directory;
        if (!isNoFile) Assets::RefuseUnreadable(error);
    }
    const std::size_t last = text.rfind(DigestLine);
    const bool isSigned = last != std::string::npos && (last == 0 || text[last - 1] == '\n') &&
                          Assets::SignCatalogue(std::string_view(text).substr(0, last)) == text;
    if (!isSigned) throw ContentError(fmt::format("The game cannot go on: its catalogue {} is damaged", file.string()));
    text.resize(last);
    return text;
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

std::string Assets::SignCatalogue(std::string_view lines) {
    return fmt::format("{}{}{}\n", lines, DigestLine, Digest(lines));
}

std::shared_ptr<const Bundle> Assets::OpenBundle(std::string_view name) {
    try {
        return Open(name);
    } catch (const AlreadyTold&) {
    } catch (const std::exception& error) {
        Log::Error("Cannot open a bundle: {}", error.what());
    }
    return nullptr;
}

void Assets::RefuseUnreadable(const fs::filesystem_error& error) {
    Log::Fatal({"refusals.unreadable",
                "The game cannot read {0}: {1}.",
                {Plain(error.path1().string()), CauseOf(error.code())}});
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
    // The bake goes on to find every mistake; a game without one of its vital assets cannot be played.
    const bool endsTheRun = isVital && !IsVerifying();
    const std::string_view bundleName = BundleOf(kind, name);
    if (bundleName.empty()) {
        if (endsTheRun)
            EndTheRun(fmt::format("{} is not in the catalogue {}", path, (Folder() / CatalogueFile).string()));
        return nullptr;
    }
    if (!library.loading.insert(path).second) {
        const std::string complaint = fmt::format("{} refers to itself", path);
        if (endsTheRun) EndTheRun(complaint);
        Log::Error(complaint);
        return nullptr;
    }

    std::shared_ptr<const void> asset;
    try {
        library.assets[path] = asset = load({Open(bundleName), std::string(kind), std::string(name)});
    } catch (const std::exception& error) {
        const std::string complaint = fmt::format("{} (while loading {})", error.what(), path);
        if (endsTheRun) EndTheRun(complaint);
        library.toldOf.insert(path);
        // A bundle that cannot be opened was told of when it was first wanted, not again for each of its assets.
        if (!dynamic_cast<const AlreadyTold*>(&error)) Log::Error(complaint);
    }
    library.loading.erase(path);
    return asset;
}

void Assets::RefuseWrongKind(std::string_view kind, std::string_view name) {
    if (!IsVerifying())
        EndTheRun(fmt::format("the baked data is of another kind (while loading {})", EntryPath(kind, name)));
}

bool Assets::IsToldOf(std::string_view kind, std::string_view name) {
    return library.toldOf.contains(EntryPath(kind, name)) || library.unusableBundles.contains(BundleOf(kind, name));
}

void Assets::ReportMissing(std::string_view name, const Origin& origin) {
    Log::Error(origin.Annotate(fmt::format("there is no usable asset '{}' of the kind wanted here", name)));
}

}  // namespace Engine
