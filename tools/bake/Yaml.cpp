/*
 * Turns YAML text into the engine's Node trees by walking yaml-cpp's tree recursively. The nodes
 * are given the file's name and a line, so that later complaints can point at the source; yaml-cpp
 * counts lines from 0, hence the added 1. A syntax error is rethrown as a ContentError with an
 * origin of the same kind.
 */
#include "bake/Yaml.h"

#include <yaml-cpp/yaml.h>

#include "engine/core/Files.h"

namespace Bake {

using Engine::Node;
using Engine::Origin;

namespace {

Node Convert(const YAML::Node& yaml, const Origin& origin);

void AddEntries(Node& map, const YAML::Node& yaml) {
    Node merged;
    for (const auto& entry : yaml) {
        const std::string key = entry.first.Scalar();
        Node value = Convert(entry.second, {map.Where().file, entry.first.Mark().line + 1});
        // yaml-cpp gives an empty scalar for a list or a map, so such keys are caught here too.
        if (key.empty()) value.Fail("a key must be a plain text");
        if (map.Find(key)) value.Fail(fmt::format("'{}' is given twice", key));
        if (key == "<<") {
            merged = std::move(value);
        } else {
            map.Set(key, std::move(value));
        }
    }
    // Merged entries come last and only fill gaps, so a map's own keys win wherever `<<` stands in
    // it.
    for (const Node& inherited : merged.Items()) {
        if (!map.Find(inherited.Key())) map.Set(inherited.Key(), inherited);
    }
}

Node Convert(const YAML::Node& yaml, const Origin& origin) {
    if (yaml.IsScalar()) return Node(yaml.Scalar(), origin);
    Node node(yaml.IsMap() ? Node::Kind::Map : yaml.IsSequence() ? Node::Kind::List : Node::Kind::Null, origin);
    if (yaml.IsMap()) AddEntries(node, yaml);
    if (yaml.IsSequence()) {
        for (const YAML::Node& item : yaml) node.Append(Convert(item, {origin.file, item.Mark().line + 1}));
    }
    return node;
}

}  // namespace

Node ParseYaml(std::string_view text, std::string fileName) {
    const auto file = std::make_shared<const std::string>(std::move(fileName));
    try {
        return Convert(YAML::Load(std::string(text)), {file, 1});
    } catch (const YAML::Exception& error) {
        throw Engine::ContentError(error.msg, {file, error.mark.line + 1});
    }
}

Node LoadYaml(const std::filesystem::path& file) {
    return ParseYaml(Engine::ReadFile(file), DisplayName(file));
}

std::string DisplayName(const std::filesystem::path& file) {
    const std::string path = file.generic_string();
    // The last `/content/` counts: `/game/content/art/a.svg` becomes `content/art/a.svg`.
    const std::size_t content = path.rfind("/content/");
    return content == std::string::npos ? path : path.substr(content + 1);
}

}  // namespace Bake
