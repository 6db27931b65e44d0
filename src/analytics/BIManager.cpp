#include "analytics/BIManager.h"

#include "engine/core/Log.h"

namespace lorimel {

void BIManager::SendEvent(const proto::Message&)
{
    // TODO(BIManager): wrap, queue, back up and upload.
}

void BIManager::SendCommonEvent(const proto::Message&)
{
    // TODO(BIManager): put it into a BiEventCommon and send that.
}

void BIManager::SendErrorEvent(const proto::BiEventCommon_ErrorEvent&)
{
    // TODO(BIManager): limit the rate and send.
}

void BIManager::SendException(const std::exception& exception)
{
    // TODO(BIManager): report it as an error event and to the crash reporter.
    Log::Error("{}", exception.what());
}

} // namespace lorimel
