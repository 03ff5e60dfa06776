/*
 * Reads a term from a node and keeps it without the prefix, so that both ways of writing it
 * compare equal; Key puts the prefix back and Translate passes the bare path on.
 */
#include "engine/text/Term.h"

#include "engine/assets/Assets.h"
#include "engine/text/Localization.h"

namespace Engine {

Term Term::FromNode(const Node& node) {
    Term term{node.IsNull() ? "" : node.AsText()};
    if (term.path.starts_with(Localization::KeyPrefix)) term.path.erase(0, Localization::KeyPrefix.size());
    if (Assets::IsVerifying() && !term.IsEmpty() && !Localization::HasTerm(term.path)) {
        node.Fail(fmt::format("there is no term '{}' in content/text/en", term.path));
    }
    return term;
}

std::string Term::Key() const {
    return std::string(Localization::KeyPrefix) + path;
}

const std::string& Term::Translate() const {
    return Localization::Translate(path);
}

}  // namespace Engine
