#include "sdk/online/account/AccountRecord.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/http/PeerLimits.h"
#include "protocol/account.pb.h"
#include "sdk/core/device/SystemInfomation.h"
#include "sdk/core/storage/StorageManager.h"

namespace lorimel::AccountRecord {
namespace {

void FillIfEmpty(auto& field, const std::string& value)
{
    if (field.Empty() && !value.empty())
        field = value;
}

void SetIfGiven(auto& field, const std::string& value)
{
    if (!value.empty())
        field = value;
}

/// A player stays in the groups first given, for as long as the same tests run.
void UpdateTests(StorageCommon& common, const proto::SLogin& reply)
{
    const std::map<std::string, std::string> tests{reply.abtests().begin(), reply.abtests().end()};
    const auto isKnown = [&](const auto& test) { return common.abtests.ContainsKey(test.first); };
    if (std::ssize(tests) == common.abtests.Count() && std::ranges::all_of(tests, isKnown))
        return;
    // A new set of tests is one change of the save, however many groups it holds.
    StorageManager& storage = StorageManager::Instance();
    const std::uint64_t version = storage.LocalVersion();
    common.abtests.Clear();
    for (const auto& [name, group] : tests)
        common.abtests.Set(name, group);
    storage.SetLocalVersion(version + 1);
}

} // namespace

Checked<StorageCommon> Find()
{
    return StorageManager::Instance().GetStorage<StorageCommon>();
}

void Describe(proto::CLogin& request)
{
    const auto common = Find();
    if (!common)
        return;
    request.set_adjust_id(common->adjustId.Get());
    request.set_invite_code(common->inviteCode.Get());
    request.set_idfa(common->idfa.Get());
    request.set_idfv(common->idfv.Get());
    request.set_gps_adid(common->gaid.Get());
    request.set_firebase_instance_id(common->firebaseInstanceId.Get());
}

void UpdateStorageAfterLogin(const proto::SLogin& reply)
{
    const auto common = Find();
    if (!common)
        return;
    // A save that names another account keeps naming it until the player chooses between it and this account's copy:
    // the verdict over the two must see whose it is.
    if (common->playerId == 0u)
        common->playerId = reply.player_id();
    else if (common->playerId != reply.player_id())
        Log::Warning("The save names account {}, and the login is of account {}", common->playerId.Get(),
                     reply.player_id());
    SetIfGiven(common->facebookId, reply.facebook_id());
    SetIfGiven(common->facebookName, reply.facebook_name());
    SetIfGiven(common->facebookEmail, reply.facebook_email());
    // A time past the calendar is no time, as the heartbeat takes it.
    if (common->installedAt.Get() == 0 && reply.timestamp() <= peer_limits::kMaxServerClockMillis)
        common->installedAt = reply.timestamp();
    FillIfEmpty(common->adid, SystemInfomation::GetADID());
    FillIfEmpty(common->country, reply.region().country_code());
    FillIfEmpty(common->region, reply.region().region_code());
    FillIfEmpty(common->timeZone, reply.region().time_zone());
    UpdateTests(*common, reply);
}

void UpdateAfterBinding(const proto::SBindFacebook& reply)
{
    const auto common = Find();
    if (!common)
        return;
    FillIfEmpty(common->facebookId, reply.facebook_id());
    FillIfEmpty(common->facebookName, reply.facebook_name());
    FillIfEmpty(common->facebookEmail, reply.facebook_email());
}

} // namespace lorimel::AccountRecord
