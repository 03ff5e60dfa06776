/*
 * Runs the waiting deliveries in the order posted, from a list taken out beforehand so that
 * posting inside one cannot disturb the loop.
 */
#include "platform/desktop/Mailbox.h"

#include <utility>

#include "engine/core/Log.h"

namespace Platform {

void Mailbox::Deliver() {
    for (const auto& delivery : std::exchange(_pending, {}))
        Engine::Log::Catching("In the answer of a service", delivery);
}

}  // namespace Platform
