#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace Engine {

/// A picture in an atlas, loaded as "sheet/sprite". Its rectangles are in grid units around its pivot, y up.
struct Sprite {
    /// The edges that a nine-slice does not stretch.
    struct Border {
        float left = 0, top = 0, right = 0, bottom = 0;
    };

    std::string name;  ///< Within its sheet.
    std::shared_ptr<const Texture> texture;
    PixelRect area;  ///< In the texture.
    Rect box;        ///< What layout sees.
    Rect ink;        ///< What `area` covers, clear margins having been trimmed.
    Border border;
    bool tile = false;
    bool opaque = false;
    Rect solid;  ///< A part of the ink where every pixel is opaque, if it is large; empty otherwise.
    /// Parts of the ink apart, outside which every pixel is clear even to a filter, if they take up much less than it;
    /// empty otherwise. What lies between them need not be drawn.
    std::vector<Rect> islands;

    static Asset<Sprite> Named(std::string_view name);
    /// The sheet of a sprite that is named `sheet/sprite`.
    static Assets::AssetName HolderOf(std::string_view name);
    /// All of a texture, a grid unit to a pixel, with its pivot in the middle.
    static Asset<Sprite> FromTexture(std::shared_ptr<const Texture> texture);

    Vec2 Size() const { return box.Size(); }
    /// From (0, 0) at the bottom left of the box to (1, 1).
    Vec2 Pivot() const { return -box.min / box.Size(); }
    bool HasBorder() const { return border.left + border.top + border.right + border.bottom > 0; }
};

/// The sprites of one sheet, loaded by the sheet's name.
class SpriteAtlas : public std::enable_shared_from_this<SpriteAtlas> {
public:
    static constexpr std::string_view Kind = "atlases";

    /// Reads only the sprites' measures. A page's pixels are unpacked when it is first drawn.
    static Asset<SpriteAtlas> Load(const AssetEntry& entry);
    /// Of the companion entry that holds a page's pixels.
    static std::string PageSuffix(int page);

    const std::string& Name() const { return _name; }
    const std::vector<Sprite>& Sprites() const { return _sprites; }
    /// Null if the sheet has none of that name. A sprite keeps its atlas loaded.
    Asset<Sprite> GetSprite(std::string_view name) const;

private:
    std::string _name;
    std::vector<Sprite> _sprites;
};

}  // namespace Engine
