#pragma once

#include <filesystem>
#include <map>
#include <mutex>

#include "engine/core/Node.h"

namespace Bake {

/// Resolves `use`, `with`, `override`, `slot`, `for`, `if` and `unless` in objects, leaving plain trees for the
/// engine. docs/content.md describes them. One expander can serve several threads.
class TemplateExpander {
public:
    explicit TemplateExpander(std::filesystem::path templateFolder) : _folder(std::move(templateFolder)) {}

    Engine::Node ExpandObject(const Engine::Node& object);
    Engine::Node ExpandList(const Engine::Node& objects);

private:
    Engine::Node Expand(Engine::Node object, int depth);
    Engine::Node ExpandEach(const Engine::Node& objects, int depth);
    Engine::Node Instance(const Engine::Node& user, int depth);
    void Customise(Engine::Node& object, const Engine::Node& changes, int depth);
    const Engine::Node& Template(const Engine::Node& name);

    std::filesystem::path _folder;
    std::mutex _loading;
    std::map<std::string, Engine::Node> _templates;
};

}  // namespace Bake
