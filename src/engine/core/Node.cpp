/*
 * Gives checked access to a tree of content nodes, edits it, and packs it into bytes and back. The
 * typed readers go through AsText, and a value that does not fit ends in Fail, which throws a
 * ContentError with the node's origin. Encode and Decode run a NodeCodec, whose Write and Read
 * must handle the same fields in the same order, since the bytes carry no field names. Both sides
 * also build the same table of files as they go.
 */
#include "engine/core/Node.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace Engine {
namespace {

// The whole text must be the number: an empty text, "12px" or a value out of range for Number
// fails.
template <class Number>
Number ParseNumber(const Node& node, std::string_view expected) {
    std::string_view text = node.AsText();
    // from_chars does not accept a leading plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) {
        node.Fail(fmt::format("expected {}, not '{}'", expected, text));
    }
    return number;
}

}  // namespace

/// Writes and reads nodes as variable-length numbers and counted texts. A file name is spelt out at its first use.
class NodeCodec {
public:
    explicit NodeCodec(std::string_view input = {}) : _input(input) {}

    void Write(const Node& node) {
        WriteNumber(static_cast<std::size_t>(node._kind));
        WriteOrigin(node._origin);
        WriteText(node._key);
        WriteText(node._text);
        WriteNumber(node._items.size());
        for (const Node& item : node._items) Write(item);
    }

    Node Read(int depth = 0) {
        constexpr int DeepestNesting = 200;
        const std::size_t kind = ReadNumber();
        // The limit on depth keeps damaged data from exhausting the stack through recursion. The
        // kind is checked before the cast, with Map as the highest value that passes.
        Expect(depth < DeepestNesting && kind <= static_cast<std::size_t>(Node::Kind::Map));
        Node node(static_cast<Node::Kind>(kind), ReadOrigin());
        node._key = ReadText();
        node._text = ReadText();
        const std::size_t count = ReadNumber();
        // A node takes at least six bytes, so a count above the bytes left must be wrong. Checking
        // it first keeps a damaged count from reserving a huge amount of memory.
        Expect(count <= _input.size());
        node._items.reserve(count);
        for (std::size_t i = 0; i < count; ++i) node._items.push_back(Read(depth + 1));
        return node;
    }

    std::string TakeOutput() { return std::move(_output); }

private:
    static constexpr unsigned More = 0x80;

    static void Expect(bool sound) { Require(sound, "the baked data is damaged"); }

    void WriteNumber(std::size_t number) {
        // Seven bits to a byte, the lowest first, and the high bit says that more follow: 300 is
        // written as 172 (44 + 128) and then 2.
        for (; number >= More; number /= More) _output += static_cast<char>(number % More + More);
        _output += static_cast<char>(number);
    }

    void WriteText(std::string_view text) {
        WriteNumber(text.size());
        _output += text;
    }

    void WriteOrigin(const Origin& origin) {
        // Compares pointers, not names, so equal names held by two pointers are each spelt out. An
        // index equal to the size of the table announces a new name.
        const auto known = std::ranges::find(_files, origin.file);
        WriteNumber(known - _files.begin());
        if (known == _files.end()) WriteText(*_files.emplace_back(origin.file));
        WriteNumber(origin.line);
    }

    std::size_t ReadNumber() {
        std::size_t number = 0;
        for (std::size_t weight = 1;; weight *= More) {
            Expect(!_input.empty());
            const auto byte = static_cast<unsigned char>(_input.front());
            _input.remove_prefix(1);
            number += byte % More * weight;
            if (byte < More) return number;
        }
    }

    std::string_view ReadText() {
        const std::size_t length = ReadNumber();
        Expect(length <= _input.size());
        // Cuts the text off the front of the input. The view points into that input, so callers
        // copy what they keep.
        return std::exchange(_input, _input.substr(length)).substr(0, length);
    }

    Origin ReadOrigin() {
        const std::size_t file = ReadNumber();
        // Equal to the size is valid too: it means that a new name follows, as WriteOrigin puts
        // it.
        Expect(file <= _files.size());
        if (file == _files.size()) _files.push_back(std::make_shared<const std::string>(ReadText()));
        return {_files[file], static_cast<int>(ReadNumber())};
    }

    std::string_view _input;
    std::string _output;
    // Starts with a null entry, so that a node without a file is index 0 and needs no name.
    std::vector<std::shared_ptr<const std::string>> _files{nullptr};
};

std::string Origin::Annotate(std::string_view message) const {
    return file ? fmt::format("{}:{}: {}", *file, line, message) : std::string(message);
}

std::string ContentError::Describe(const std::exception& error, const Origin& fallback) {
    const auto* content = dynamic_cast<const ContentError*>(&error);
    // An error that has its own place is not given the fallback's as well.
    return content && content->_hasPlace ? error.what() : fallback.Annotate(error.what());
}

const std::string& Node::AsText() const {
    if (!IsScalar()) Fail(IsNull() ? "a value is missing" : "expected a single value, not a list or a map");
    return _text;
}

bool Node::AsBool() const {
    // AsText comes first, as it fails for a list or a map before _text is looked at.
    if (AsText() != "true" && _text != "false") Fail(fmt::format("expected true or false, not '{}'", _text));
    return _text == "true";
}

std::int64_t Node::AsInteger() const {
    return ParseNumber<std::int64_t>(*this, "a whole number");
}
int Node::AsInt() const {
    return ParseNumber<int>(*this, "a whole number");
}
double Node::AsDouble() const {
    return ParseNumber<double>(*this, "a number");
}

const Node& Node::operator[](std::size_t index) const {
    if (index >= Size()) Fail(fmt::format("expected a list of at least {}", index + 1));
    return _items[index];
}

const Node& Node::operator[](std::string_view key) const {
    // Shared by all missing keys, so that lookups can be chained: without "a", node["a"]["b"] ends
    // here again instead of failing.
    static const Node Nothing;
    const Node* found = Find(key);
    return found ? *found : Nothing;
}

const Node* Node::Find(std::string_view key) const {
    const auto found = std::ranges::find(_items, key, &Node::_key);
    return IsMap() && found != _items.end() ? &*found : nullptr;
}

Node* Node::Find(std::string_view key) {
    return const_cast<Node*>(std::as_const(*this).Find(key));
}

void Node::Append(Node item) {
    _kind = Kind::List;
    // The key is cleared because the item may come out of a map.
    _items.emplace_back(std::move(item))._key.clear();
}

Node& Node::Set(std::string key, Node value) {
    _kind = Kind::Map;
    // _kind must be set before this, as Find only answers for a map, and `key` is moved away only
    // after it. An existing item is replaced in its place, so the order of the map stays.
    Node* existing = Find(key);
    value._key = std::move(key);
    return existing ? *existing = std::move(value) : _items.emplace_back(std::move(value));
}

void Node::Remove(std::string_view key) {
    // An absent key changes nothing, and a map that loses its last item stays a map.
    std::erase_if(_items, [key](const Node& item) { return item._key == key; });
}

void Node::Fail(std::string_view message) const {
    throw ContentError(message, _origin);
}

std::string Node::Encode() const {
    // A new codec has a new table of files, so the bytes of one call can be decoded on their own.
    NodeCodec codec;
    codec.Write(*this);
    return codec.TakeOutput();
}

Node Node::Decode(std::string_view bytes) {
    return NodeCodec(bytes).Read();
}

}  // namespace Engine
