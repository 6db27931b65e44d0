/*
 * Collects analytics events in a bounded queue, mirrors that queue in the preferences and uploads
 * it in batches. The send methods all end in SendEvent, which wraps the message and marks the
 * queue dirty. OnUpdate drives the rest by three timers: the session check, the backup of a dirty
 * queue and the upload. Batches leave the queue when they are sent and come back to it if the
 * request fails. At start, the backup is appended to what has already been queued, and the excess
 * is dropped by age.
 */
#include "analytics/BIManager.h"

#include "ads/FirebaseState.h"
#include "analytics/EventEnvelope.h"
#include "engine/core/BoundedQueue.h"
#include "engine/preferences/Preferences.h"
#include "engine/time/Time.h"
#include "protocol/Wire.h"
#include "protocol/bi.pb.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/core/crypto/Base64.h"
#include "sdk/core/device/DeviceHelper.h"
#include "sdk/online/api/APIManager.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <vector>

namespace lorimel {

namespace {

constexpr const char* kLocalBiLogKey = "local_bi";
constexpr float kLocalBackupInterval = 2;
constexpr float kEventSentInterval = 8;
constexpr float kSessionCheckInterval = 30;
constexpr std::uint64_t kErrorEventSlideWindowSize = 10'000;
constexpr std::uint64_t kErrorEventMaxCountInWindow = 10;

/// The type's name with its namespaces, such as "std::out_of_range".
std::string FullName(const std::type_info& type)
{
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter. It returns
    // null when it fails, and the raw type name is used instead.
    const std::unique_ptr<char, decltype(&std::free)> demangled{
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free};
    return demangled ? demangled.get() : type.name();
}

} // namespace

void BIManager::SendEvent(const proto::Message& specificMsg)
{
    // Wrap runs here, not at upload, so the envelope shows the state at the time of the event.
    if (PushDroppingOldest(eventQueue_, kMaxQueueSize,
                           std::make_shared<proto::BiEvent>(EventEnvelope::Wrap(specificMsg))))
        DebugUtil::LogWarning("local bi queue full, removing old events");
    eventQueueDirty_ = true;
}

void BIManager::SendCommonEvent(const proto::Message& message)
{
    proto::BiEventCommon event;
    // Finds the payload field by message type through reflection, so a new member of the oneof
    // needs no change here. If two members had the same type, the first would be taken.
    const auto* payloads = event.GetDescriptor()->FindOneofByName("payload");
    for (int i = 0; i < payloads->field_count(); ++i) {
        if (payloads->field(i)->message_type() == message.GetDescriptor()) {
            event.GetReflection()->MutableMessage(&event, payloads->field(i))->CopyFrom(message);
            return SendEvent(event);
        }
    }
    throw std::invalid_argument(proto::NameOf(message) + " is no payload of BiEventCommon");
}

void BIManager::SendErrorEvent(const proto::BiEventCommon_ErrorEvent& errorEvent)
{
    // Numbers the ten-second slots of the clock: 25,000 ms and 29,999 ms both give 2, and 30,000
    // ms gives 3, which starts a new count.
    const std::uint64_t window = DeviceHelper::CurrentTimeMillis() / kErrorEventSlideWindowSize;
    if (std::exchange(errorEventSlidingWindow_, window) != window)
        errorEventCountInWindow_ = 0;
    if (errorEventCountInWindow_ >= kErrorEventMaxCountInWindow)
        return;
    // Counted before sending, so an event that fails to be queued still uses up one of the ten.
    ++errorEventCountInWindow_;
    SendCommonEvent(errorEvent);
}

void BIManager::SendException(const std::exception& exception)
{
    try {
        // Throws the nested exception if there is one and does nothing otherwise. Each catch
        // recurses one level deeper, so only the call that finds nothing nested goes on to report.
        std::rethrow_if_nested(exception);
    } catch (const std::exception& inner) {
        return SendException(inner);
    }
    proto::BiEventCommon::ErrorEvent event;
    event.set_errno_(FullName(typeid(exception)));
    event.set_log_type("Exception");
    event.set_errmsg(exception.what());
    DebugUtil::LogError("Error Type: {0} , Msg : {1}\n Stack : {2}", event.errno_(), event.errmsg(), event.stack());
    SendErrorEvent(event);
    if (FirebaseState::Instance().Initialized())
        FirebaseState::Instance().LogException(exception);
}

void BIManager::OnStart()
{
    // Appends behind any events that were queued before the start, rather than replacing them.
    LoadFromLocal();
    sessionState_.Init();
}

void BIManager::OnUpdate()
{
    sessionTimer_ += Time::Delta();
    if (sessionTimer_ >= kSessionCheckInterval) {
        sessionTimer_ = 0;
        sessionState_.Tick();
    }

    localBackupTimer_ += Time::Delta();
    // The time is tested first, so the dirty flag is cleared only when a save follows. The timer
    // also runs on while nothing changes, so the first event after a quiet spell is saved without
    // a further wait.
    if (localBackupTimer_ > kLocalBackupInterval && std::exchange(eventQueueDirty_, false)) {
        localBackupTimer_ = 0;
        SaveToLocal();
    }

    eventSendTimer_ += Time::Delta();
    // The timer is reset only when a batch goes out. After a long time offline, the first update
    // with a network sends at once.
    if (eventSendTimer_ > kEventSentInterval && !eventQueue_.empty() && APIManager::Instance().HasNetwork()) {
        eventSendTimer_ = 0;
        SendBatch();
    }
}

void BIManager::SaveToLocal() const
{
    // An empty queue removes the key, so events that have been sent are not loaded again at the
    // next start.
    if (eventQueue_.empty()) {
        Preferences::DeleteKey(kLocalBiLogKey);
        return;
    }
    proto::CSendEvents backup;
    for (const auto& event : eventQueue_)
        *backup.add_bi_events() = *event;
    Preferences::SetString(kLocalBiLogKey, Base64::Encode(proto::Serialize(backup)));
}

void BIManager::LoadFromLocal()
{
    try {
        // The whole backup is parsed before Append runs, so one that fails to parse adds nothing
        // to the queue.
        Append(proto::Parse<proto::CSendEvents>(Base64::Decode(Preferences::GetString(kLocalBiLogKey))).value());
        // A start queues events before it gets here; without this, a full queue would grow by them at every start.
        DropOldest();
    } catch (const std::exception&) {
        DebugUtil::LogWarning("The analytics backup cannot be read, and is discarded");
        Preferences::DeleteKey(kLocalBiLogKey);
    }
}

void BIManager::Append(const proto::CSendEvents& batch)
{
    for (const proto::BiEvent& event : batch.bi_events())
        eventQueue_.push_back(std::make_shared<proto::BiEvent>(event));
}

void BIManager::DropOldest()
{
    if (eventQueue_.size() <= kMaxQueueSize)
        return;
    // By the time they were queued, not by their place: a start queues events before the backup is read, and those
    // are the newest of all.
    std::vector<std::size_t> byAge(eventQueue_.size());
    std::iota(byAge.begin(), byAge.end(), std::size_t{0});
    // The index breaks ties: of two events with the same time, the one nearer the front counts as
    // older. With 4,100 events, the first 4 in this order are dropped, and the rest keep their
    // places.
    std::ranges::sort(
        byAge, {}, [this](std::size_t index) { return std::pair{eventQueue_[index]->common().created_at(), index}; });
    std::vector<bool> dropped(eventQueue_.size());
    for (std::size_t index = 0; index < eventQueue_.size() - kMaxQueueSize; ++index)
        dropped[byAge[index]] = true;

    decltype(eventQueue_) kept;
    for (std::size_t index = 0; index < eventQueue_.size(); ++index) {
        if (!dropped[index])
            kept.push_back(std::move(eventQueue_[index]));
    }
    eventQueue_ = std::move(kept);
    DebugUtil::LogWarning("local bi queue full, removing old events");
}

void BIManager::SendBatch()
{
    proto::CSendEvents batch;
    // Takes from the front, so 300 waiting events go out as batches of 128, 128 and 44.
    for (std::size_t taken = 0; taken < kBatchSize && !eventQueue_.empty(); ++taken) {
        *batch.add_bi_events() = *eventQueue_.front();
        eventQueue_.pop_front();
    }
    batch.set_sent_at(DeviceHelper::CurrentTimeMillis());

    // Keeps its own copy of the batch, since the events have left the queue by the time a reply
    // comes. Append takes only the events, so a later attempt gets a new sent_at. They rejoin at
    // the back, behind whatever was queued meanwhile.
    const auto queueAgain = [this, batch](ErrorCode, const std::string&, const proto::SSendEvents*) {
        Append(batch);
        eventQueueDirty_ = true;
    };
    APIManager::Instance().Send(batch, {}, WhileAlive(this, queueAgain));
    // The queue has shrunk, so the backup must be rewritten without these events.
    eventQueueDirty_ = true;
}

} // namespace lorimel
