/*
 * Keeps one table of ready-made materials, from which Named copies an entry and FromNode reads one
 * by the text of a content node. The two setters change fields by parameter name and throw for a
 * name they do not know.
 */
#include "engine/render/Material.h"

#include <stdexcept>
#include <utility>

namespace Engine {

Asset<Material> Material::Named(std::string_view name) {
    static const std::pair<std::string_view, Material> Stock[] = {
        {"normal", {}},
        {"additive", {.additive = 1}},
        {"sepia", {.sepia = 1}},
        {"grey", {.grey = 1}},
        {"silhouette", {.silhouette = 1}},
        {"flash", {.silhouette = 1, .silhouetteColor = Color::White()}},
        {"dim", {.tint = {0.4f, 0.37f, 0.46f, 1}}},
        {"blur", {.blur = true}},
    };
    for (const auto& [stockName, material] : Stock) {
        // Each call copies the entry, so a change to one result cannot reach the table or another
        // caller.
        if (stockName == name) return std::make_shared<Material>(material);
    }
    return nullptr;
}

Material Material::FromNode(const Node& node) {
    const Asset<Material> stock = Named(node.AsText());
    // Fail must not return, because a null stock would be dereferenced next.
    if (!stock) node.Fail(fmt::format("there is no material '{}'", node.AsText()));
    return *stock;
}

void Material::SetFloat(std::string_view parameter, float value) {
    if (parameter == "_SepiaProgress") {
        sepia = value;
    } else if (parameter == "_MaskProgress") {
        silhouette = value;
    } else {
        throw std::invalid_argument(fmt::format("A material has no parameter {}", parameter));
    }
}

void Material::SetTextureOffset(std::string_view texture, Vec2 value) {
    if (texture != "_MainTex") throw std::invalid_argument(fmt::format("A material has no texture {}", texture));
    offset = value;
}

}  // namespace Engine
