/// The analytics uploader: queues events, keeps the queue across restarts, and sends it to the server in batches.
#pragma once

#include "protocol/Enums.h"
#include "sdk/core/Manager.h"

#include <exception>

namespace lorimel {

class BIManager final : public Manager<BIManager> {
public:
    /// Encodes the message at once, so the caller may go on changing it.
    void SendEvent(const proto::Message& specificMsg);

    /// Takes one of the payloads of `BiEventCommon`, and throws for any other message.
    void SendCommonEvent(const proto::Message& message);

    /// At most ten in each ten seconds get through.
    void SendErrorEvent(const proto::BiEventCommon_ErrorEvent& errorEvent);

    /// Logs and reports the innermost exception.
    void SendException(const std::exception& exception);
};

} // namespace lorimel
