// The half of `StorageManager` that talks to the server.
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/preferences/Preferences.h"
#include "protocol/Enums.h"
#include "protocol/profile.pb.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/core/events/EventManager.h"
#include "sdk/core/events/SDKEvents.h"
#include "sdk/core/storage/StorageManager.h"
#include "sdk/core/storage/records/StorageCommon.h"
#include "sdk/online/account/AccountManager.h"
#include "sdk/online/api/APIManager.h"

namespace lorimel {

namespace {

void Answer(const StorageManager::Callback& callback, bool succeeded)
{
    if (callback)
        callback(succeeded);
}

/// The server's copy that comes with a version conflict. Without one the reply is a failure like any other: an absent
/// copy must not pass for an empty save.
template <class Reply>
const proto::Profile* ConflictingCopy(ErrorCode code, const Reply* reply)
{
    const bool conflicts = code == ErrorCode::ProfileVersionConflictionError && reply && reply->has_profile();
    return conflicts ? &reply->profile() : nullptr;
}

/// The account that a save names as its own, where it names one.
std::optional<std::uint64_t> AccountOf(std::string_view json)
{
    try {
        const Json save = ParseJson(json);
        const Json& number = save.at("StorageCommon").at("playerId");
        if (number.is_number_unsigned() && number.get<std::uint64_t>() > 0)
            return number.get<std::uint64_t>();
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

} // namespace

bool StorageManager::CanUpload() const
{
    return !syncLock_ && !inConflict_ && remoteVersionACK_ < localVersion_ && APIManager::Instance().HasNetwork() &&
           AccountManager::Instance().HasLogin();
}

void StorageManager::WriteProfile(proto::Profile& profile) const
{
    profile.set_json(ToJson());
    profile.set_version(localVersion_);
}

void StorageManager::GetOrCreateProfile(Callback callback)
{
    if (!AccountManager::Instance().HasLogin()) {
        Answer(callback, false);
        return;
    }
    const auto onInStep = [this, callback](const proto::SGetProfile&) {
        syncLock_ = false;
        Answer(callback, true);
        EventManager::Instance().Raise<ProfileFetchedEvent>();
    };
    const auto onError = [this, callback](ErrorCode code, const std::string&, const proto::SGetProfile* reply) {
        if (code == ErrorCode::ProfileNotExistsError) {
            CreateProfile(callback);
            return;
        }
        syncLock_ = false;
        if (const proto::Profile* serverProfile = ConflictingCopy(code, reply))
            OnServerProfileConfict(*serverProfile, callback);
        else
            Answer(callback, false);
    };

    syncLock_ = true;
    proto::CGetProfile request;
    request.set_old_version(remoteVersionACK_);
    APIManager::Instance().Send(request, WhileAlive(this, onInStep), WhileAlive(this, onError));
}

void StorageManager::CreateProfile(Callback callback)
{
    const auto onCreated = [this, callback, sentVersion = localVersion_,
                            sentSave = saveNumber_](const proto::SCreateProfile&) {
        syncLock_ = false;
        if (sentSave == saveNumber_) {
            SetRemoteVersionACK(sentVersion);
            // With the version that it confirms, or the next start would find the server ahead of the save.
            if (lastSavedLocalVersion_ < sentVersion)
                SaveToLocal();
        }
        Answer(callback, true);
        EventManager::Instance().Raise<ProfileCreatedEvent>();
    };
    const auto onError = [this, callback](ErrorCode code, const std::string& message, const proto::SCreateProfile*) {
        syncLock_ = false;
        DebugUtil::Log("create profile failed errno = {0} errmsg = {1}", DisplayName(code), message);
        Answer(callback, false);
    };

    proto::CCreateProfile request;
    WriteProfile(*request.mutable_profile());
    APIManager::Instance().Send(request, WhileAlive(this, onCreated), WhileAlive(this, onError));
}

void StorageManager::UploadProfile()
{
    if (!AccountManager::Instance().HasLogin() || syncLock_)
        return;
    const auto onStored = [this, sentSave = saveNumber_,
                           sentVersion = localVersion_](const proto::SUpdateProfile& reply) {
        // A server that vouches for a version that was never sent would stop every upload until the save caught up.
        const std::uint64_t stored = reply.profile().version();
        if (sentSave == saveNumber_ && stored > remoteVersionACK_ && stored <= sentVersion)
            SetRemoteVersionACK(stored);
        syncLock_ = false;
    };
    const auto onError = [this](ErrorCode code, const std::string&, const proto::SUpdateProfile* reply) {
        if (code == ErrorCode::ProfileNotExistsError) {
            CreateProfile(
                [](bool created) { DebugUtil::Log("create profile when upload not exists result: {0}", created); });
            return;
        }
        // Released first, so that a handler that throws cannot stop the uploads for good.
        syncLock_ = false;
        if (const proto::Profile* serverProfile = ConflictingCopy(code, reply))
            OnServerProfileConfict(*serverProfile, nullptr);
    };

    syncLock_ = true;
    proto::CUpdateProfile request;
    WriteProfile(*request.mutable_profile());
    request.set_old_version(remoteVersionACK_);
    // While an upload is unconfirmed SYN stays on it: that version may be what the server holds.
    if (remoteVersionACK_ >= remoteVersionSYN_) {
        SetRemoteVersionSYN(localVersion_);
        SetSaveSent(request.profile().json());
    }
    APIManager::Instance().Send(request, WhileAlive(this, onStored), WhileAlive(this, onError));
    SaveToLocal();
}

void StorageManager::UploadUnconfirmed(Callback callback)
{
    StartRoutine(SendUnconfirmed(std::move(callback)));
}

Routine StorageManager::SendUnconfirmed(Callback callback)
{
    // A reply that found the server holding what it last confirmed is tried once more, from there.
    constexpr int kAttempts = 2;
    const auto settled = [this] {
        const LoginStatus login = AccountManager::Instance().GetLoginStatus();
        return !syncLock_ && login != LoginStatus::LOGIN_LOCKING && login != LoginStatus::TOKEN_EXPIRED;
    };
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        co_yield Until{settled};
        if (remoteVersionACK_ >= localVersion_ || inConflict_ || !AccountManager::Instance().HasLogin())
            break;
        UploadProfile();
        co_yield Until{settled};
    }
    Answer(callback, !inConflict_ && remoteVersionACK_ >= localVersion_);
}

void StorageManager::OnServerProfileConfict(const proto::Profile& serverProfile, Callback callback)
{
    const std::uint64_t serverVersion = serverProfile.version();
    DebugUtil::Log("profile conflict: remote_version={0} remote_version_ack={1} remote_version_local={2}, "
                   "local_version={3} force={4}",
                   serverVersion, remoteVersionACK_, remoteVersionSYN_, localVersion_, serverProfile.force());

    // The server holds either what it last confirmed (our upload was lost) or what we last sent (its answer was). What
    // we sent is told by its content too: another device that made as many changes sends the same number.
    const bool isOurs = serverVersion == remoteVersionACK_ ||
                        (serverVersion == remoteVersionSYN_ && IsTheSaveSent(serverProfile.json()));
    if (isOurs && !serverProfile.force()) {
        SetRemoteVersionACK(serverVersion);
        SetRemoteVersionSYN(serverVersion);
        Answer(callback, true);
        return;
    }

    if (callback)
        conflictResolvedCallback_ = std::move(callback);
    if (serverProfile.force()) {
        ResolveProfileConfict(serverProfile, true);
        return;
    }
    // A copy of another account's came through a login that is not this save's: neither replaces the other.
    if (const std::optional<std::uint64_t> account = AccountOf(serverProfile.json());
        account && AccountManager::Instance().IsOfAnotherAccount(*account)) {
        Log::Warning("The server's copy is of account {}, not this save's", *account);
        AccountManager::Instance().DisownLogin(std::exchange(conflictResolvedCallback_, nullptr));
        return;
    }
    // A copy that is no save holds no progress to choose: this device's takes its place, as after a choice.
    if (!IsSave(serverProfile.json())) {
        Log::Warning("The server's copy of the save cannot be read; this device's replaces it");
        ResolveProfileConfict(serverProfile, false);
        return;
    }
    inConflict_ = true;
    EventManager::Instance().Raise<ProfileConflictEvent>(std::make_shared<const proto::Profile>(serverProfile));
}

void StorageManager::ResolveProfileConfict(const proto::Profile& serverProfile, bool useServer)
{
    // A handler may close the window that owns the profile, so it is not read once an event has been raised.
    const bool tookServerCopy = useServer && TakeServerCopy(serverProfile);
    if (!tookServerCopy)
        KeepLocalCopy(serverProfile.version());

    SaveToLocal();
    EventManager::Instance().Raise<ProfileResolvedEvent>(tookServerCopy);
    Answer(std::exchange(conflictResolvedCallback_, nullptr), true);
    inConflict_ = false;
    // This device's save goes up at once, not at the next tick: until then the server holds a copy that was not
    // chosen, of less progress or none that can be read, and a device that lost its save meanwhile would find only
    // that.
    if (!tookServerCopy)
        UploadProfile();
}

bool StorageManager::IsSave(std::string_view json) const
{
    try {
        ParseSave(json);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool StorageManager::TakeServerCopy(const proto::Profile& serverProfile)
{
    Json save;
    try {
        save = ParseSave(serverProfile.json());
    } catch (const std::exception&) {
        Log::Warning("The server's copy of the save cannot be read; this device's is kept");
        return false;
    }
    ++saveNumber_;
    Clear();
    Fill(save);
    localVersion_ = serverProfile.version();
    SetRemoteVersionACK(localVersion_);
    SetRemoteVersionSYN(localVersion_);
    // Before any handler runs: the new counters must never reach the disk beside the old records.
    SaveToLocal();

    const auto common = GetStorage<StorageCommon>();
    EventManager::Instance().Raise<ProfileReplacedEvent>(common && common->playerId == 0u);
    return true;
}

void StorageManager::KeepLocalCopy(std::uint64_t serverVersion)
{
    SetRemoteVersionACK(serverVersion);
    SetRemoteVersionSYN(serverVersion);
    // Outranking the server's copy makes the next upload replace it.
    localVersion_ = std::max(localVersion_, serverVersion + 1);
}

void StorageManager::ClearAll()
{
    Preferences::DeleteAll();
    Clear();

    proto::Profile empty;
    empty.set_json(ToJson());
    empty.set_force(true);
    OnServerProfileConfict(empty, nullptr);
}

} // namespace lorimel
