#pragma once

#include "analytics/SessionState.h"
#include "protocol/Enums.h"
#include "sdk/core/Manager.h"

#include <deque>
#include <exception>
#include <memory>

namespace lorimel {

/// The analytics uploader. Wraps each event with the facts of that moment, queues it, keeps the queue across restarts
/// and sends it to the game server in batches.
class BIManager final : public Manager<BIManager> {
public:
    static constexpr std::string_view kFullTypeName = "QuorvinSDK.Network.BI.BIManager";

    static constexpr std::size_t kBatchSize = 128;
    static constexpr std::size_t kMaxQueueSize = 4096;

    /// Encodes the message at once, so the caller may go on changing it.
    void SendEvent(const proto::Message& specificMsg);

    /// Takes one of the payloads of `BiEventCommon`, and throws for any other message.
    void SendCommonEvent(const proto::Message& message);

    /// At most ten in each ten seconds get through.
    void SendErrorEvent(const proto::BiEventCommon_ErrorEvent& errorEvent);

    /// Logs and reports the innermost exception.
    void SendException(const std::exception& exception);

    /// Oldest first.
    const std::deque<std::shared_ptr<const proto::BiEvent>>& EventQueue() const { return eventQueue_; }

private:
    void OnStart() override;
    void OnUpdate() override;

    void SaveToLocal() const;
    void LoadFromLocal();
    void Append(const proto::CSendEvents& batch);
    /// Leaves the newest events that the bound allows.
    void DropOldest();
    void SendBatch();

    std::deque<std::shared_ptr<const proto::BiEvent>> eventQueue_;
    bool eventQueueDirty_ = false;
    float sessionTimer_ = 0;
    float localBackupTimer_ = 0;
    float eventSendTimer_ = 0;
    SessionState sessionState_;
    std::uint64_t errorEventSlidingWindow_ = 0;
    std::uint64_t errorEventCountInWindow_ = 0;
};

} // namespace lorimel
