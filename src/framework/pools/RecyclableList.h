#pragma once

#include <vector>

#include "engine/scene/Prefab.h"
#include "framework/pools/RecyclableID.h"
#include "framework/util/ScriptableJSONObject.h"

namespace Quillbyte {

/// One pool.
struct RecyclableItem {
    RecyclableID recyclableID{};
    /// Its top object carries a PooledObject.
    Asset<Prefab> prefab;
    int initialCount = 0;
    /// Make more copies when all are in use.
    bool autoResize = false;

    REFLECT_RECORD(RecyclableItem, recyclableID, prefab, initialCount, autoResize);
};

struct RecyclableList : ScriptableJSONObject {
    std::vector<RecyclableItem> items;

    void Check() const override;

    REFLECT(RecyclableList, ScriptableJSONObject, items);
};

/// Names the pools that its scene needs. They are made at the end of loading the map or a level.
class RecyclableListLoader : public Component {
public:
    const std::vector<Asset<RecyclableList>>& RecyclableLists() const { return _recyclableLists; }

private:
    std::vector<Asset<RecyclableList>> _recyclableLists;

    REFLECT(RecyclableListLoader, Component, _recyclableLists);
};

}  // namespace Quillbyte
