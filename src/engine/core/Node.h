#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace Engine {

/// Where a piece of content was written.
struct Origin {
    std::shared_ptr<const std::string> file;
    int line = 0;

    /// "file:line: message", or the bare message when the place is unknown.
    std::string Annotate(std::string_view message) const;
};

/// A mistake in content. Whoever catches one that has no place yet adds the nearest place it knows.
class ContentError : public std::runtime_error {
public:
    explicit ContentError(std::string_view message, const Origin& origin = {})
        : std::runtime_error(origin.Annotate(message)), _hasPlace(origin.file != nullptr) {}

    /// The text of any exception, at `fallback` unless it already names a place.
    static std::string Describe(const std::exception& error, const Origin& fallback);

private:
    bool _hasPlace;
};

/// States a rule of the content, usually in a `Check` that the bake runs.
template <class... Args>
void Require(bool holds, fmt::format_string<const Args&...> complaint, const Args&... args) {
    if (!holds) throw ContentError(fmt::format(complaint, args...));
}

/// A tree of authored data (nothing, a text, a list or an ordered map) that remembers its file and line.
/// The `As...` accessors throw a ContentError when the node is something else.
class Node {
public:
    enum class Kind : std::uint8_t { Null, Scalar, List, Map };

    Node() = default;
    explicit Node(Kind kind, Origin origin = {}) : _kind(kind), _origin(std::move(origin)) {}
    explicit Node(std::string text, Origin origin = {})
        : _kind(Kind::Scalar), _text(std::move(text)), _origin(std::move(origin)) {}

    bool IsNull() const { return _kind == Kind::Null; }
    bool IsScalar() const { return _kind == Kind::Scalar; }
    bool IsList() const { return _kind == Kind::List; }
    bool IsMap() const { return _kind == Kind::Map; }
    const Origin& Where() const { return _origin; }

    const std::string& AsText() const;
    bool AsBool() const;
    std::int64_t AsInteger() const;
    int AsInt() const;
    double AsDouble() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }

    /// The elements of a list or the values of a map; a value knows its `Key`. Empty for anything else.
    const std::vector<Node>& Items() const { return _items; }
    std::vector<Node>& Items() { return _items; }
    const std::string& Key() const { return _key; }
    std::size_t Size() const { return _items.size(); }

    const Node& operator[](std::size_t index) const;
    /// The value under `key`, or a null node.
    const Node& operator[](std::string_view key) const;
    const Node* Find(std::string_view key) const;
    Node* Find(std::string_view key);

    void Append(Node item);
    Node& Set(std::string key, Node value);
    void Remove(std::string_view key);

    [[noreturn]] void Fail(std::string_view message) const;

    /// The form kept in bundles. `Decode` throws a ContentError for damaged bytes.
    std::string Encode() const;
    static Node Decode(std::string_view bytes);

private:
    friend class NodeCodec;

    Kind _kind = Kind::Null;
    std::string _key;
    std::string _text;
    std::vector<Node> _items;
    Origin _origin;
};

}  // namespace Engine
