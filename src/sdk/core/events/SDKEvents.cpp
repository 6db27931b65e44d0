/*
 * Fills a deep-link event from a link's query.
 */
#include "sdk/core/events/SDKEvents.h"

namespace lorimel {

DeepLinkEvent& DeepLinkEvent::Data(NameValueCollection query)
{
    for (const auto& [name, value] : query) {
        if (name == "route")
            route = value;
        else if (name == "title")
            title = value;
        else if (name == "content")
            content = value;
    }
    // Moved only now, because the loop still reads it. Names missing from the query leave their
    // fields unchanged.
    rawData = std::move(query);
    return *this;
}

} // namespace lorimel
