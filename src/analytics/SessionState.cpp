/*
 * Keeps the start and the last tick of the current sitting in the preferences, so that a sitting
 * cut off by a quit is reported by a later run. Init must come before other ticks, as it loads
 * what Tick compares with.
 */
#include "analytics/SessionState.h"

#include "analytics/BIManager.h"
#include "engine/core/Json.h"
#include "engine/preferences/Preferences.h"
#include "engine/reflect/TypeOf.h"
#include "protocol/bi.pb.h"
#include "sdk/core/device/DeviceHelper.h"

namespace lorimel {

namespace {

constexpr const char* kSessionStateKey = "session_state";
constexpr std::uint64_t kSessionIntervalMillis = 1'800'000;

} // namespace

void SessionState::Init()
{
    Load();
    Tick();
}

void SessionState::Tick()
{
    // Unsigned on purpose: a clock that was set back counts as a gap too.
    const std::uint64_t now = DeviceHelper::CurrentTimeMillis();
    // After a tick at 10,000,000, one at 11,800,000 continues the sitting and one at 11,800,001
    // ends it. The end reported is the previous tick, so the idle gap is left out.
    if (now - lastTickTime_ > kSessionIntervalMillis) {
        proto::BiEventCommon::SessionEvent ended;
        ended.set_session_start_time(std::exchange(sessionStartTime_, now));
        ended.set_session_end_time(lastTickTime_);
        BIManager::Instance().SendCommonEvent(ended);
    }
    lastTickTime_ = now;
    Save();
}

void SessionState::Load()
{
    try {
        ReadJson(*this, ParseJson(Preferences::GetString(kSessionStateKey, "{}")));
    } catch (const std::exception&) {
        *this = {};
    }
}

void SessionState::Save() const
{
    Preferences::SetString(kSessionStateKey, ToText(WriteJson(*this)));
}

} // namespace lorimel
