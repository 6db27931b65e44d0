#include "ads/services/DeepLinkPlugin.h"

#include "engine/preferences/Preferences.h"
#include "platform/LinkReceiver.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/core/Utils.h"
#include "sdk/core/events/EventManager.h"
#include "sdk/core/events/SDKEvents.h"

namespace lorimel {

void DeepLinkPlugin::Init()
{
    LinkReceiver::OnLinkActivated([](const std::string& uri, const std::string& rawQuery) {
        DebugUtil::Log("DeepLink New RawQueryString: {}", rawQuery);
        DebugUtil::Log("DeepLink New Uri: {}", uri);
        if (rawQuery.empty())
            return;
        EventManager::Instance().Raise<DeepLinkEvent>(Utils::ParseQueryString(rawQuery));
        Preferences::SetString(kStoredQueryKey, rawQuery);
    });
    DebugUtil::Log("DeepLink New Init Finished");
}

} // namespace lorimel
