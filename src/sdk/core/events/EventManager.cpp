/*
 * Hands every caller the one event bus that Immortal provides.
 */
#include "sdk/core/events/EventManager.h"

#include "engine/core/Immortal.h"

namespace lorimel {

EventManager& EventManager::Instance()
{
    return Immortal<EventManager>();
}

} // namespace lorimel
