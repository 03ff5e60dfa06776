/*
 * Keeps an arrival registered as a sequence window from its constructor to its destructor.
 */
#include "framework/scenes/Arrival.h"

#include "framework/QuillManager.h"

namespace Quillbyte {

Arrival::Arrival(Ref<SceneRoot> place) : _place(std::move(place)) {
    QuillManager::RegisterSequenceWindow(this);
}

Arrival::~Arrival() {
    QuillManager::RemoveSequenceWindow(this);
}

}  // namespace Quillbyte
