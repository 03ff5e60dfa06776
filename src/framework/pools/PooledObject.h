#pragma once

#include "framework/Prelude.h"
#include "framework/pools/RecyclableID.h"

namespace Quillbyte {

/// Told just before its object goes back to the pool, to reset it for its next use.
class IPooledObjectDelegate {
public:
    virtual ~IPooledObjectDelegate() = default;

    virtual void OnObjectRecycle() = 0;
};

/// Sits on the top object of every pooled template.
class PooledObject : public Component {
public:
    RecyclableID Key() const { return _key; }
    void SetKey(RecyclableID key) { _key = key; }

    /// Forgotten once it has been told, so set it after every spawn.
    void SetOnRecycleDelegate(Ref<IPooledObjectDelegate> delegate) { _onRecycleDelegate = delegate; }
    bool HasRecycleDelegate() const { return static_cast<bool>(_onRecycleDelegate); }
    void OnObjectRecycle();

private:
    RecyclableID _key{};
    Ref<IPooledObjectDelegate> _onRecycleDelegate;

    REFLECT(PooledObject, Component);
};

/// Returns its object to the pool a while after it first started. Later spawns of the same copy are not timed.
class RecycleByTime : public Component {
public:
    void SetTimeToTake(float seconds) { _timeToTake = seconds; }

private:
    void Start() override;
    Routine RecycleLater();

    float _timeToTake = 0;

    REFLECT(RecycleByTime, Component, _timeToTake);
};

/// Destroys its object a while after it started.
class DestroyByTime : public Component {
public:
    void SetTimeToTake(float seconds) { _timeToTake = seconds; }

private:
    void Start() override { Destroy(Owner(), _timeToTake); }

    float _timeToTake = 0;

    REFLECT(DestroyByTime, Component, _timeToTake);
};

}  // namespace Quillbyte
