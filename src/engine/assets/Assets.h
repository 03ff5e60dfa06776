#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Bundle.h"
#include "engine/core/Reflect.h"

namespace Engine {

/// One asset's place in its bundle. Keep a copy to read more of it later; that keeps the bundle open.
struct AssetEntry {
    std::shared_ptr<const Bundle> bundle;
    std::string kind;
    std::string name;

    /// The entry's bytes, or with a suffix such as ".png" those of a companion entry.
    std::string Read(std::string_view suffix = {}) const;
    /// Its name in the bundle.
    std::string Path(std::string_view suffix = {}) const;
    Node ReadNode() const { return Node::Decode(Read()); }
};

/// The baked content. An asset is loaded on first use from whichever bundle holds it, and shared while anyone has it.
///
/// An asset class has a `Kind`, the folder of its entries, and `static Asset<T> Load(const AssetEntry&)`, which may
/// throw. One that lives inside another asset has `static Asset<T> Named(std::string_view)` instead, and says which
/// with `static AssetName HolderOf(std::string_view)`. One that can be written in place, as a map where its name would
/// stand, also has `static Asset<T> FromContent(const Node&)`. One that the game cannot run without has
/// `static constexpr bool IsVital = true`: if it cannot be had, whether it is missing from the catalogue, damaged, or
/// its bundle is, the run ends with an error that names it. One whose own bundle, named as its kind, the game cannot
/// run without, though others of its class may come with art, has `static constexpr bool IsVitalInItsBundle = true`.
///
/// A bundle is judged whole when it is first wanted: it is missing, damaged, or holds other entries than the catalogue
/// lists for it. That is logged once, naming it, and each of its assets is then missing without another word, as is
/// each asset that cannot be made without one of them.
///
/// A file that the system will not let be opened or read (too few descriptors, its permissions, the disk) is no
/// damaged content: whatever it holds, the run ends with one sentence that names it and the reason.
namespace Assets {

/// Changes with the bundles' format, so that a bake never leaves bundles behind that the game would take for damaged.
inline constexpr std::string_view BundleSuffix = ".8x";
inline constexpr std::string_view CatalogueFile = "catalogue";

/// The catalogue that the bake writes: its lines, `entry\tbundle`, and last one with their digest.
std::string SignCatalogue(std::string_view lines);

/// Names the folder of the bundles, for the whole process. Throws a Refusal if it holds no baked content, and a
/// ContentError if its catalogue is damaged.
void Mount(const std::filesystem::path& folder);
const std::filesystem::path& Folder();

/// The name of the bundle that holds an asset, or nothing.
std::string_view BundleOf(std::string_view kind, std::string_view name);
/// Every entry of a kind, sorted.
std::vector<std::string> Names(std::string_view kind);
/// Logs an error and returns null when the file is missing or damaged, once for the run.
std::shared_ptr<const Bundle> OpenBundle(std::string_view name);
/// Ends the run with one sentence that names the file and the reason that the system gave.
[[noreturn]] void RefuseUnreadable(const std::filesystem::filesystem_error& error);

/// True inside the bake, where content is held to rules that the game does not spend time on.
bool IsVerifying();
void SetVerifying(bool verifying);

/// Thrown by a load that cannot go on without an asset whose want has been logged already: it fails without a word.
class AlreadyTold : public ContentError {
public:
    using ContentError::ContentError;
};

/// An asset by its kind and name.
struct AssetName {
    std::string_view kind;
    std::string_view name;
};

template <class T>
constexpr bool IsVitalKind = requires { requires T::IsVital; };
template <class T>
constexpr bool IsVitalInItsBundle = requires { requires T::IsVitalInItsBundle; };

using Loader = std::shared_ptr<const void> (*)(const AssetEntry&);
std::shared_ptr<const void> Obtain(std::string_view kind, std::string_view name, Loader load, bool isVital);
void ReportMissing(std::string_view name, const Origin& origin);
/// Whether the want of the asset has been logged already, as it or its bundle could not be read.
bool IsToldOf(std::string_view kind, std::string_view name);
template <class T>
bool IsToldOf(std::string_view name) {
    if constexpr (requires { T::Kind; }) {
        return IsToldOf(T::Kind, name);
    } else if constexpr (requires { T::HolderOf(name); }) {
        const AssetName holder = T::HolderOf(name);
        return IsToldOf(holder.kind, holder.name);
    }
    return false;
}
/// A vital asset of another class than the one wanted is as unusable as a damaged one: the run ends. The bake reports
/// it where it is wanted instead.
void RefuseWrongKind(std::string_view kind, std::string_view name);

/// Null when there is no such asset. One that is there but damaged is logged too, or ends the run if it is vital.
template <class T>
Asset<T> Find(std::string_view name, bool isVital = IsVitalKind<T>) {
    if constexpr (requires { T::Named(name); }) {
        return T::Named(name);
    } else {
        using Loaded = typename decltype(T::Load(std::declval<AssetEntry>()))::element_type;
        const Loader load = [](const AssetEntry& entry) -> std::shared_ptr<const void> { return T::Load(entry); };
        if constexpr (IsVitalInItsBundle<T>) isVital = isVital || BundleOf(T::Kind, name) == T::Kind;
        const std::shared_ptr<const void> asset = Obtain(T::Kind, name, load, isVital);
        Asset<T> found = std::dynamic_pointer_cast<const T>(std::static_pointer_cast<Loaded>(asset));
        if (isVital && asset && !found) RefuseWrongKind(T::Kind, name);
        return found;
    }
}

/// Like Find, but a missing asset is an error in the log.
template <class T>
Asset<T> Load(std::string_view name, const Origin& wantedAt = {}) {
    Asset<T> asset = Find<T>(name);
    if (!asset && !IsToldOf<T>(name)) ReportMissing(name, wantedAt);
    return asset;
}

}  // namespace Assets

template <class T>
Asset<T> ReadAsset(const Node& node) {
    if constexpr (requires { T::template FromContent<T>(node); }) {
        if (node.IsMap()) return T::template FromContent<T>(node);
    } else if constexpr (requires { T::FromContent(node); }) {
        if (node.IsMap()) return T::FromContent(node);
    }
    return Assets::Load<T>(node.AsText(), node.Where());
}

}  // namespace Engine
