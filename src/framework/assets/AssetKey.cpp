/*
 * Turns names written in content into keys of bundle and asset, and fetches a sprite through such
 * a key. Reading a key only looks up the bundle; AssetLoader opens it when GetSprite first needs
 * it.
 */
#include "framework/assets/AssetKey.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Prefab.h"
#include "framework/assets/AssetLoader.h"
#include "framework/assets/QuillAtlasManager.h"

namespace Quillbyte {
namespace {

constexpr std::string_view RigKind = "rigs";

/// The key of the first of these kinds that has an asset of that name.
AssetKey Locate(const std::string& name, std::initializer_list<std::string_view> kinds, const Node& place) {
    if (name.empty()) return {};
    for (const std::string_view kind : kinds) {
        if (const auto bundle = Assets::BundleOf(kind, name); !bundle.empty()) return {std::string(bundle), name};
    }
    Assets::ReportMissing(name, place.Where());
    return {};
}

}  // namespace

AssetKey AssetKey::FromNode(const Node& node) {
    // The order matters: a name shared by an atlas and a template gives the atlas.
    return Locate(node.AsText(), {SpriteAtlas::Kind, RigKind, Prefab::Kind}, node);
}

SpineAssetKey SpineAssetKey::FromNode(const Node& node) {
    return {Locate(node.AsText(), {RigKind}, node)};
}

AtlasAssetKey AtlasAssetKey::FromNode(const Node& node) {
    const std::string& text = node.AsText();
    if (text.empty()) return {};
    const std::size_t slash = text.find('/');
    if (slash == std::string::npos) node.Fail(fmt::format("expected sheet/sprite, not '{}'", text));
    // Only a verifying run loads the sprite itself. Otherwise just the sheet is looked up, and a
    // wrong sprite name passes unnoticed here.
    if (Assets::IsVerifying() && !Assets::Load<Sprite>(text, node.Where())) return {};
    // Splits at the first slash: "ui/coin" gives the sheet "ui" and the sprite "coin", while
    // "ui/a/b" gives "ui" and "a/b".
    return {Locate(text.substr(0, slash), {SpriteAtlas::Kind}, node), text.substr(slash + 1)};
}

Asset<Sprite> AssetKey::GetSprite(std::string_view spriteName) const {
    if (IsEmpty() || !AssetLoader::Instance()->LoadAssetBundleNow(bundleName)) return nullptr;
    return QuillAtlasManager::Instance()->GetSprite(*this, spriteName);
}

}  // namespace Quillbyte
