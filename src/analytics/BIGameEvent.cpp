#include "analytics/BIGameEvent.h"

namespace lorimel {

void BIGameEvent::LogEvent(bi::GameEventType, bool, const std::string&, std::uint64_t, const std::vector<std::string>&)
{
    // TODO(BIGameEvent): commit the event and forward it to the analytics provider.
}

} // namespace lorimel
