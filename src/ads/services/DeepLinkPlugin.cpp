/*
 * Registers one handler for activated links, which logs each link, raises its query pairs as an
 * event and stores the raw query in the preferences. Init has to run before links can be handled.
 */
#include "ads/services/DeepLinkPlugin.h"

#include "engine/preferences/Preferences.h"
#include "platform/LinkReceiver.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/core/Utils.h"
#include "sdk/core/events/EventManager.h"
#include "sdk/core/events/SDKEvents.h"

#include <fmt/ranges.h>

namespace lorimel {

void DeepLinkPlugin::Init()
{
    LinkReceiver::OnLinkActivated([](const std::string& uri, const std::string& rawQuery) {
        const NameValueCollection pairs = Utils::ParseQueryString(rawQuery);
        std::vector<std::string> written;
        for (const NameValueCollection::Pair& pair : pairs)
            written.push_back(pair.name + "=" + pair.value);
        DebugUtil::Log("DeepLink New RawQueryString: {}", rawQuery);
        DebugUtil::Log("DeepLink New QueryString: {}", fmt::join(written, ", "));
        DebugUtil::Log("DeepLink New Uri: {}", uri);
        // A link without a query is only logged, so the query stored from an earlier link
        // survives.
        if (rawQuery.empty())
            return;
        EventManager::Instance().Raise<DeepLinkEvent>(pairs);
        // The unparsed text is stored, so a reader has to parse it again.
        Preferences::SetString(kStoredQueryKey, rawQuery);
    });
    DebugUtil::Log("DeepLink New Init Finished");
}

} // namespace lorimel
