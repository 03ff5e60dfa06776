#pragma once

#include <vector>

#include "framework/Prelude.h"
#include "framework/util/Loggable.h"

namespace Quillbyte {

/// The children stay until the end of the frame.
inline void DestroyAllChildren(Ref<GameObject> parent) {
    for (const auto& child : parent->Children()) Destroy(child);
}

inline void DestroyAllChildrenImmediate(Ref<GameObject> parent) {
    for (const auto& child : parent->Children()) DestroyImmediate(child);
}

namespace Getters {

/// Like GetComponent, but finding none is an error in the log.
template <class T>
Ref<T> GetSafeComponent(Ref<GameObject> object) {
    const Ref<T> found = object->GetComponent<T>();
    if (!found) Log::Error("Expected to find component of type {} but found none", FullTypeName(typeid(T)));
    return found;
}

template <class T>
Ref<T> GetSafeComponentInChildren(Ref<GameObject> object) {
    const Ref<T> found = object->GetComponentInChildren<T>();
    if (!found) Log::Error("Expected to find child component of type {} but found none", FullTypeName(typeid(T)));
    return found;
}

/// Grows the list to reach the index, which first wraps round at `reuseLimit` unless that is 0.
template <class T>
T& GetElement(std::vector<T>& collection, std::size_t index, std::size_t reuseLimit = 0) {
    if (reuseLimit != 0) index %= reuseLimit;
    if (collection.size() <= index) collection.resize(index + 1);
    return collection[index];
}

}  // namespace Getters

}  // namespace Quillbyte
