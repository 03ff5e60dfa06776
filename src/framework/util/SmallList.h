#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace Quillbyte {

/// A list for records that are refilled often: it starts with room for 64 and never gives memory back.
/// Asking an empty list for an element gives a default T.
template <class T>
class SmallList {
public:
    static constexpr std::size_t MinCapacity = 64;

    int Count() const { return static_cast<int>(_data.size()); }
    T& operator[](int index) { return _data[index]; }
    const T& operator[](int index) const { return _data[index]; }
    auto begin() const { return _data.begin(); }
    auto end() const { return _data.end(); }

    T First() const { return _data.empty() ? T{} : _data.front(); }
    T Last() const { return _data.empty() ? T{} : _data.back(); }
    bool Contains(const T& item) const { return std::ranges::find(_data, item) != _data.end(); }

    void Add(T item) { Insert(std::move(item), Count()); }
    void AddStart(T item) { Insert(std::move(item), 0); }
    void Insert(T item, int index) {
        _data.reserve(MinCapacity);
        _data.insert(_data.begin() + index, std::move(item));
    }

    void Clear() { _data.clear(); }
    T RemoveStart() { return RemoveAt(0); }
    T RemoveEnd() { return RemoveAt(Count() - 1); }
    T Remove(const T& item) { return RemoveAt(static_cast<int>(std::ranges::find(_data, item) - _data.begin())); }
    T RemoveAt(int index) {
        if (index < 0 || index >= Count()) return T{};
        T item = std::move(_data[index]);
        _data.erase(_data.begin() + index);
        return item;
    }

private:
    std::vector<T> _data;
};

}  // namespace Quillbyte
