/*
 * Tells a delegate about recycling, and despawns timed objects.
 */
#include "framework/pools/PooledObject.h"

#include "framework/pools/ObjectRecycler.h"

namespace Quillbyte {

REGISTER_COMPONENT(PooledObject);
REGISTER_COMPONENT(RecycleByTime);
REGISTER_COMPONENT(DestroyByTime);

void PooledObject::OnObjectRecycle() {
    // The delegate is cleared before the call, so it is told once even if it sets off another
    // recycle, and the copy's next user starts without one.
    if (const auto delegate = std::exchange(_onRecycleDelegate, nullptr)) delegate->OnObjectRecycle();
}

void RecycleByTime::Start() {
    if (GetComponent<PooledObject>()) {
        StartRoutine(RecycleLater());
    } else {
        Log::Error("Object RecycleByTime {}. Could not find PooledObject component", Name());
    }
}

Routine RecycleByTime::RecycleLater() {
    co_await Seconds(_timeToTake);
    ObjectRecycler::Despawn(this);
}

}  // namespace Quillbyte
