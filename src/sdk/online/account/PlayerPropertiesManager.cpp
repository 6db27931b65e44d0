/*
 * Keeps the player's properties in a map that is loaded from the preferences on creation and then
 * follows the server. Sync runs at the start and on a timer, and a reply that differs replaces the
 * whole map and is saved.
 */
#include "sdk/online/account/PlayerPropertiesManager.h"

#include "engine/core/Json.h"
#include "engine/preferences/Preferences.h"
#include "engine/time/Time.h"
#include "protocol/account.pb.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/online/api/APIManager.h"

namespace lorimel {
namespace {

constexpr char kPlayerPropertiesKey[] = "PlayerProperties";
constexpr float kSyncIntervalSeconds = 30;

} // namespace

std::optional<std::string> PlayerPropertiesManager::GetPlayerProperty(const std::string& name) const
{
    const auto found = properties_.find(name);
    return found == properties_.end() ? std::nullopt : std::optional{found->second};
}

void PlayerPropertiesManager::Load()
{
    if (!Preferences::HasKey(kPlayerPropertiesKey))
        return;
    try {
        // The map is assigned only once the text has been read in full, so damaged text leaves it
        // as it was.
        properties_ = ParseJson(Preferences::GetString(kPlayerPropertiesKey)).get<decltype(properties_)>();
    } catch (const std::exception& error) {
        DebugUtil::LogWarning("the stored player properties are damaged: {}", error.what());
    }
}

void PlayerPropertiesManager::Save() const
{
    Preferences::SetString(kPlayerPropertiesKey, ToText(properties_));
}

void PlayerPropertiesManager::Sync()
{
    // Tests and takes the lock in one step. Both callbacks must release it, or no later sync would
    // ever be sent.
    if (std::exchange(syncLock_, true))
        return;
    const auto onReply = [this](const proto::SGetPlayerProperties& reply) {
        // Written only when they change, since they come every thirty seconds and may be long.
        std::map<std::string, std::string> fetched{reply.player_properties().begin(), reply.player_properties().end()};
        // A name the reply leaves out is dropped: with a and b held, a reply of only a removes b
        // here and in the preferences.
        if (fetched != properties_) {
            properties_ = std::move(fetched);
            Save();
        }
        syncLock_ = false;
    };
    const auto onError = [this](ErrorCode, const std::string& message, const auto*) {
        DebugUtil::Log("fetching the player properties failed: {}", message);
        syncLock_ = false;
    };
    APIManager::Instance().Send(proto::CGetPlayerProperties{}, WhileAlive(this, onReply), WhileAlive(this, onError));
}

void PlayerPropertiesManager::OnUpdate()
{
    syncTimer_ += Time::Delta();
    if (syncTimer_ >= kSyncIntervalSeconds) {
        // Set to zero, not lowered by the interval, so a frame of 95 seconds causes one sync and
        // not three.
        syncTimer_ = 0;
        Sync();
    }
}

} // namespace lorimel
