#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

namespace Engine {

/// What cannot be used now, such as a switched-off control, gives up most of its colours to this grey.
inline constexpr Color DisabledGrey = Color::Hex(0xa39bb4);
inline constexpr float DisabledGreyShare = 0.7f;

/// How a picture is shaded. It is a small value, so whatever holds one has its own copy to change.
/// Content gives the name of a stock material (`material: additive`) or a map of the fields.
struct Material {
    Color tint;
    float additive = 0;  ///< At 1 the picture adds light and hides nothing.
    float sepia = 0;
    float grey = 0;        ///< At 1 the picture keeps only the lightness of its colours, its tint's among them.
    float silhouette = 0;  ///< How far `silhouetteColor` replaces the picture's own colours.
    Color silhouetteColor = Color::Hex(0x2b1832);
    bool blur = false;  ///< Meant for whole textures, such as a screenshot.
    Vec2 offset{};      ///< Scrolls a tiled picture, in tiles.

    /// One of normal, additive, sepia, grey, silhouette, flash (a white silhouette), dim and blur.
    /// Null for any other name. This is also what `Assets::Load<Material>` gives.
    static Asset<Material> Named(std::string_view name);
    static Material FromNode(const Node& node);

    /// Sets "_SepiaProgress" or "_MaskProgress" (the silhouette).
    void SetFloat(std::string_view parameter, float value);
    /// Sets the offset of "_MainTex".
    void SetTextureOffset(std::string_view texture, Vec2 value);

    bool operator==(const Material&) const = default;

    REFLECT_RECORD(Material, tint, additive, sepia, grey, silhouette, silhouetteColor, blur, offset);
};

}  // namespace Engine
