#include "sdk/core/storage/StorageManager.h"

#include "ads/IDataStatProvider.h"
#include "ads/SDK.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/preferences/Preferences.h"
#include "engine/time/Time.h"
#include "protocol/Sha1.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/core/Utils.h"
#include "sdk/core/device/DeviceHelper.h"
#include "sdk/core/device/QuorvinNativeBridge.h"
#include "sdk/core/events/EventManager.h"
#include "sdk/core/events/SDKEvents.h"
#include "sdk/core/storage/SaveVerdict.h"
#include "sdk/core/storage/records/StorageCommon.h"

#include <algorithm>

namespace lorimel {

namespace {

constexpr std::string_view kStorageKey = "StorageData";
constexpr std::string_view kLocalVersionKey = "StorageVersion";
constexpr std::string_view kRemoteVersionAckKey = "RemoteStorageVersion";
constexpr std::string_view kRemoteVersionLocalKey = "RemoteVersionLocal";
constexpr std::string_view kRunOnceKey = "RunOnce";
constexpr std::string_view kSentDigestKey = "RemoteVersionLocalDigest";
/// The member of the local save that holds the version at which it was written, beside the records.
constexpr std::string_view kStampMember = "SaveVersion";

void RemoveNullMembers(Json& json)
{
    if (!json.is_object())
        return;
    for (auto member = json.begin(); member != json.end();) {
        RemoveNullMembers(*member);
        member = member->is_null() ? json.erase(member) : std::next(member);
    }
}

void WriteVersion(std::string_view key, std::uint64_t version)
{
    Utils::SaveToLocal(key, std::to_string(version));
}

/// Hands the text under `key`, if there is one, to `use`. False when deciphering or using it fails; the stored value
/// is then copied to where the next save will not overwrite it.
bool ReadStored(std::string_view key, std::string_view noteWhenMissing, const auto& use)
{
    if (!Preferences::HasKey(key)) {
        DebugUtil::Log("{}", noteWhenMissing);
        return true;
    }
    try {
        use(Utils::ReadFromLocal(key));
        return true;
    } catch (const std::exception&) {
        // The reason is not logged, since a parser quotes the text that it stumbled over.
        Log::Warning("The save's \"{0}\" is damaged; it is kept as \"{0}.damaged\"", key);
        Preferences::SetString(fmt::format("{}.damaged", key), Preferences::GetString(key));
        return false;
    }
}

bool ReadVersion(std::string_view key, std::string_view noteWhenMissing, std::uint64_t& version)
{
    version = 0;
    return ReadStored(key, noteWhenMissing,
                      [&](const std::string& text) { version = ParseNumber<std::uint64_t>(text).value(); });
}

/// Asks only while the field is empty, and takes only an answer that is not.
void FillIfEmpty(auto& field, const auto& ask)
{
    if (!field.Empty())
        return;
    if (std::string answer = ask(); !answer.empty())
        field = std::move(answer);
}

} // namespace

void StorageManager::Init(std::vector<std::unique_ptr<StorageBase>> storages)
{
    if (inited_)
        return;
    for (std::unique_ptr<StorageBase>& storage : storages) {
        const std::string& name = storage->Type().Name();
        storageMap_[name] = std::move(storage);
    }
    inited_ = true;
    ReadFromLocal();
}

void StorageManager::ReadFromLocal()
{
    constexpr std::string_view kNoRemoteVersion = "No remote storage version can read! ";

    const bool hasSave = Preferences::HasKey(kStorageKey);
    const bool hasAnyVersion = Preferences::HasKey(kLocalVersionKey) || Preferences::HasKey(kRemoteVersionAckKey) ||
                               Preferences::HasKey(kRemoteVersionLocalKey);
    // Every record is written into the save, so a save that lacks one is damaged: filled in part, the game would
    // take a player who has played for a new one.
    std::optional<std::uint64_t> stamp;
    bool whole = ReadStored(kStorageKey, "No local storage data can read! ", [&](const std::string& json) {
        const Json save = ParseSave(json);
        if (!std::ranges::all_of(storageMap_,
                                 [&](const auto& named) { return !save.value(named.first, Json{}).is_null(); }))
            throw ReadError("a record is missing");
        Fill(save);
        if (const auto member = save.find(kStampMember); member != save.end() && member->is_number_unsigned())
            stamp = member->get<std::uint64_t>();
    });
    whole &= ReadVersion(kLocalVersionKey, "No local storage version can read! ", localVersion_);
    whole &= ReadVersion(kRemoteVersionAckKey, kNoRemoteVersion, remoteVersionACK_);
    whole &= ReadVersion(kRemoteVersionLocalKey, kNoRemoteVersion, remoteVersionSYN_);
    // The save and the counters that date it are one unit, written together. Where a part of it is missing the rest
    // says nothing of what the server holds: counters that claimed to be in step would let a new save here replace
    // the server's good copy, so they all start again, and the login meets the server's copy as a conflict.
    const bool complete = hasSave && Preferences::HasKey(kLocalVersionKey) &&
                          Preferences::HasKey(kRemoteVersionAckKey) && Preferences::HasKey(kRemoteVersionLocalKey);
    if (!complete && (hasSave || hasAnyVersion))
        Log::Warning("The save is missing a part; the server's copy will be offered");
    // The counters count only for the save that they were written with, which carries that version: an older save
    // put back beside them, or another player's, is met as a save that the server has never confirmed.
    const bool dated = CountersDateTheSave(stamp, localVersion_, remoteVersionACK_, remoteVersionSYN_);
    if (whole && complete && !dated)
        Log::Warning(
            "The save's versions are not the ones that it was written with; the server's copy will be offered");
    if (!whole || !complete || !dated)
        localVersion_ = remoteVersionACK_ = remoteVersionSYN_ = 0;
    sentDigest_ = remoteVersionSYN_ == 0 ? "" : Preferences::GetString(kSentDigestKey);

    lastSavedLocalVersion_ = localVersion_;
    SetRemoteVersionACK(remoteVersionACK_);
    SetRemoteVersionSYN(remoteVersionSYN_);
}

void StorageManager::SaveToLocal()
{
    // Without records there is nothing to write but an empty save over the player's.
    if (!inited_)
        return;
    if (const auto common = GetStorage<StorageCommon>())
        common->updatedAt.SetSilently(DeviceHelper::CurrentTimeMillis());

    Json save = Serialize();
    RemoveNullMembers(save);
    save[kStampMember] = localVersion_;
    Utils::SaveToLocal(kStorageKey, ToText(save));
    WriteVersion(kLocalVersionKey, localVersion_);
    WriteVersion(kRemoteVersionAckKey, remoteVersionACK_);
    WriteVersion(kRemoteVersionLocalKey, remoteVersionSYN_);
    Preferences::Save();
    lastSavedLocalVersion_ = localVersion_;
}

Json StorageManager::Serialize() const
{
    Json save = Json::object();
    for (const auto& [name, storage] : storageMap_)
        save[name] = storage->ToJson();
    return save;
}

std::string StorageManager::ToJson() const
{
    return ToText(Serialize());
}

void StorageManager::FromJson(std::string_view json)
{
    Fill(ParseSave(json));
}

Json StorageManager::ParseSave(std::string_view json) const
{
    Json save = ParseJson(json);
    if (!save.is_object())
        throw ReadError("expected an object");
    for (const auto& [name, storage] : storageMap_) {
        if (!save[name].is_null())
            storage->MakeBlank()->FromJson(save[name]);
    }
    return save;
}

void StorageManager::Fill(const Json& save)
{
    for (const auto& [name, storage] : storageMap_) {
        if (const auto member = save.find(name); member != save.end() && !member->is_null())
            storage->FromJson(*member);
    }
}

void StorageManager::Clear()
{
    for (const auto& [name, storage] : storageMap_)
        storage->Clear();
}

bool StorageManager::RunOnce(const std::function<void()>& callback)
{
    if (Preferences::HasKey(kRunOnceKey))
        return false;
    callback();
    Preferences::SetString(kRunOnceKey, "True");
    return true;
}

void StorageManager::SetRemoteVersionACK(std::uint64_t version)
{
    remoteVersionACK_ = version;
    WriteVersion(kRemoteVersionAckKey, version);
}

void StorageManager::SetRemoteVersionSYN(std::uint64_t version)
{
    remoteVersionSYN_ = version;
    WriteVersion(kRemoteVersionLocalKey, version);
}

void StorageManager::SetSaveSent(std::string_view json)
{
    sentDigest_ = Sha1::HashEx(json);
    Preferences::SetString(kSentDigestKey, sentDigest_);
}

bool StorageManager::IsTheSaveSent(std::string_view json) const
{
    try {
        // As the save is written, which a server that keeps the text as it is or writes it out afresh both give.
        return !sentDigest_.empty() && Sha1::HashEx(ToText(ParseJson(json))) == sentDigest_;
    } catch (const std::exception&) {
        return false;
    }
}

void StorageManager::ForgetServersCopy()
{
    Log::Warning("The save goes on with another account; that account's copy will be offered");
    // A late answer to an upload speaks of the other account's copy.
    ++saveNumber_;
    SetRemoteVersionACK(0);
    SetRemoteVersionSYN(0);
    sentDigest_.clear();
}

void StorageManager::SetLocalInterval(float seconds)
{
    if (seconds > 0)
        localInterval_ = seconds;
}

void StorageManager::SetRemoteInterval(float seconds)
{
    if (seconds > 0)
        remoteInterval_ = seconds;
}

void StorageManager::OnUpdate()
{
    if (!inited_)
        return;

    localTickTime_ += Time::Delta();
    // Not in the frame in which the game boots: its first write starts the preferences' journal afresh and waits for
    // the disk to confirm that, which on a busy disk would keep the window black. What changed while the game booted
    // is written in the next frame.
    const bool booting = !std::exchange(updatedBefore_, true);
    if (!booting && (syncForce_ || (localTickTime_ > localInterval_ && lastSavedLocalVersion_ < localVersion_))) {
        localTickTime_ = 0;
        syncForce_ = false;
        SaveToLocal();
    }
    if (!Preferences::IsFailing())
        saveFailing_ = false;
    else if (!std::exchange(saveFailing_, true))
        EventManager::Instance().Raise<SaveFailingEvent>();

    WatchBackup();
    remoteTickTime_ += Time::Delta();
    if (remoteTickTime_ > remoteInterval_ && CanUpload()) {
        remoteTickTime_ = 0;
        UploadProfile();
    }

    refreshTick_ += Time::Delta();
    if (refreshTick_ > refreshInterval_) {
        refreshTick_ = 0;
        refreshInterval_ = std::min(refreshInterval_ * 2, kRefreshIntervalMax);
        RefreshCommonRecord();
    }
}

void StorageManager::OnPause(bool paused)
{
    if (paused)
        SaveBeforeLeaving();
}

void StorageManager::OnDestroy()
{
    SaveBeforeLeaving();
}

void StorageManager::SaveBeforeLeaving()
{
    if (lastSavedLocalVersion_ != localVersion_)
        SaveToLocal();
}

void StorageManager::RefreshCommonRecord()
{
    const auto common = GetStorage<StorageCommon>();
    if (!common)
        return;

    common->platform = static_cast<int>(DeviceHelper::GetPlatform());
    if (const auto provider = SDK::GetInstance().DataProvider()) {
        FillIfEmpty(common->adjustId, [&] { return provider->GetTrackeeID(); });
        FillIfEmpty(common->inviteCode, [&] { return provider->GetInviteCode(); });
    }
    FillIfEmpty(common->deviceType, DeviceHelper::GetDeviceType);
    FillIfEmpty(common->deviceModel, DeviceHelper::GetDeviceModel);
    FillIfEmpty(common->deviceMemory, [] { return std::to_string(DeviceHelper::GetTotalMemory()); });

    const std::string version = std::to_string(QuorvinNativeBridge::GetVersionCode());
    if (!common->naviveVersion.Empty() && common->naviveVersion != version)
        EventManager::Instance().Raise<NativeVersionChanged>(common->naviveVersion.Get(), version);
    common->naviveVersion = version;
}

} // namespace lorimel
