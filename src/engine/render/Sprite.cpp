/*
 * Builds sprite sheets from their descriptions and finds sprites in them by names of the form
 * "sheet/sprite". Load reads the description at once, but gives each page's Texture a function
 * that reads the pixels. Sprites of one page share its texture, and a sprite handed out by
 * GetSprite shares ownership of its sheet.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Log.h"

namespace Engine {
namespace {

std::shared_ptr<const Texture> LazyPage(const AssetEntry& entry, int page, int width, int height) {
    // Captures by copy, the entry included, because the function can be called after Load's
    // argument is gone.
    return std::make_shared<Texture>(width, height, [=] {
        std::optional<Bitmap> pixels;
        Log::Catching("Cannot read a picture", [&] {
            pixels = Bitmap::Unpack(entry.Read(SpriteAtlas::PageSuffix(page)), width, height);
            Require(pixels.has_value(), "page {} of the sheet {} is damaged", page, entry.name);
        });
        // A page that cannot be read still gets a bitmap of the described size, which the sprites'
        // areas rely on.
        return pixels ? std::move(*pixels) : Bitmap(width, height);
    });
}

}  // namespace

Asset<Sprite> Sprite::Named(std::string_view name) {
    // Splits at the first slash: "a/b/c" is the sprite "b/c" of the sheet "a". A name without a
    // slash gives null.
    const size_t slash = name.find('/');
    const Asset<SpriteAtlas> atlas = slash == name.npos ? nullptr : Assets::Find<SpriteAtlas>(name.substr(0, slash));
    return atlas ? atlas->GetSprite(name.substr(slash + 1)) : nullptr;
}

Assets::AssetName Sprite::HolderOf(std::string_view name) {
    // Without a slash, find gives npos and the whole name is taken as the sheet's, where Named
    // would give null.
    return {SpriteAtlas::Kind, name.substr(0, name.find('/'))};
}

Asset<Sprite> Sprite::FromTexture(std::shared_ptr<const Texture> texture) {
    if (!texture) return nullptr;
    // Taken before the texture is moved from below. The pixels are not examined, so the whole
    // picture counts as ink.
    const PixelRect area{0, 0, texture->Width(), texture->Height()};
    const Rect box = Rect::Around({0, 0}, Vec2(area.width, area.height));
    return std::make_shared<Sprite>(Sprite{.texture = std::move(texture), .area = area, .box = box, .ink = box});
}

Asset<SpriteAtlas> SpriteAtlas::Load(const AssetEntry& entry) {
    const Node description = entry.ReadNode();
    std::vector<std::shared_ptr<const Texture>> pages;
    for (const Node& size : description["pages"].Items()) {
        // The count before the push is the page's own number, so the first page reads ".page0".
        pages.push_back(LazyPage(entry, static_cast<int>(pages.size()), size[0].AsInt(), size[1].AsInt()));
    }

    const auto atlas = std::make_shared<SpriteAtlas>();
    atlas->_name = entry.name;
    for (const Node& sprite : description["sprites"].Items()) {
        const Node& area = sprite["area"];
        const Node& border = sprite["border"];
        std::vector<Rect> islands;
        for (const Node& island : sprite["islands"].Items()) islands.push_back(Rect::FromNode(island));
        // A page number outside the list makes at() throw, so no sprite is made without its page.
        atlas->_sprites.push_back({
            .name = sprite.Key(),
            .texture = pages.at(sprite["page"].AsInt()),
            .area = {area[0].AsInt(), area[1].AsInt(), area[2].AsInt(), area[3].AsInt()},
            .box = Rect::FromNode(sprite["box"]),
            .ink = Rect::FromNode(sprite["ink"]),
            .border = {border[0].AsFloat(), border[1].AsFloat(), border[2].AsFloat(), border[3].AsFloat()},
            .tile = sprite["tile"].AsBool(),
            .opaque = sprite["opaque"].AsBool(),
            .solid = Rect::FromNode(sprite["solid"]),
            .islands = std::move(islands),
        });
    }
    return atlas;
}

std::string SpriteAtlas::PageSuffix(int page) {
    return fmt::format(".page{}", page);
}

Asset<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    const auto found = std::ranges::find(_sprites, name, &Sprite::name);
    // Points at the sprite but owns the sheet, which therefore lives as long as one of its sprites
    // is held. The list must not change after loading, or such pointers would dangle.
    return found == _sprites.end() ? nullptr : Asset<Sprite>(shared_from_this(), &*found);
}

}  // namespace Engine
