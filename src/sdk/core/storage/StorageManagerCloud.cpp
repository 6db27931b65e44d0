// The half of `StorageManager` that talks to the server.
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "engine/preferences/Preferences.h"
#include "engine/time/Time.h"
#include "protocol/Enums.h"
#include "protocol/profile.pb.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/core/events/EventManager.h"
#include "sdk/core/events/SDKEvents.h"
#include "sdk/core/storage/SaveVerdict.h"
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

/// The account that a save names as its own; 0 where it names none.
std::uint64_t AccountOf(std::string_view json)
{
    try {
        const Json save = ParseJson(json);
        const Json& number = save.at("StorageCommon").at("playerId");
        if (number.is_number_unsigned())
            return number.get<std::uint64_t>();
    } catch (const std::exception&) {
    }
    return 0;
}

/// Keeps a copy of the save that lost a choice in the data folder, under a name that marks it set aside, so that the
/// progress that it holds can be found again. The game never reads it.
void KeepAside(std::string_view json, std::string_view which)
{
    const std::unique_lock held = HoldSettingAside();
    const std::filesystem::path file = Application::DataFolder() / "save.json";
    for (int number = 1; number < 1000; ++number) {
        const std::filesystem::path aside = SetAsideName(file, number);
        if (std::error_code none; std::filesystem::exists(std::filesystem::symlink_status(aside, none)))
            continue;
        if (const std::optional<FileFailure> failure = WriteWholeFile(aside, json)) {
            Log::Error("{}'s copy of the save cannot be kept as {}: {}", which, aside.string(),
                       failure->error.message());
            return;
        }
        std::error_code ownersAlone;
        std::filesystem::permissions(aside, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                     ownersAlone);
        Log::Warning("{}'s copy of the save, which was not chosen, is kept as {}", which, aside.string());
        return;
    }
}

} // namespace

bool StorageManager::CanUpload() const
{
    return !syncLock_ && !inConflict_ && remoteVersionACK_ < localVersion_ && APIManager::Instance().HasNetwork() &&
           AccountManager::Instance().HasLogin();
}

void StorageManager::WatchBackup()
{
    // While the player chooses between two saves, the panel says as much.
    const bool behind = remoteVersionACK_ < localVersion_ && !inConflict_;
    if (!behind) {
        unbackedSeconds_ = 0;
        toldUnbacked_ = false;
        return;
    }
    if (!APIManager::Instance().HasNetwork() || !AccountManager::Instance().HasLogin())
        return;
    unbackedSeconds_ += Time::Delta();
    if (unbackedSeconds_ > kBackupStallSeconds && !std::exchange(toldUnbacked_, true)) {
        Log::Warning("The save has not reached the server for {:.0f} s while online", unbackedSeconds_);
        EventManager::Instance().Raise<BackupStalledEvent>();
    }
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

    // The login's account holds no copy that the save could replace: it goes on as that account's.
    const std::uint64_t login = AccountManager::Instance().LoginAccount();
    if (const auto common = GetStorage<StorageCommon>(); common && login != 0 && common->playerId != login) {
        Log::Warning("The save of account {} becomes account {}'s, which holds no copy", common->playerId.Get(), login);
        common->playerId = login;
    }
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
        if (sentSave == saveNumber_ && stored > remoteVersionACK_ && stored <= sentVersion) {
            SetRemoteVersionACK(stored);
            chosen_ = false;
        }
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
    request.set_chosen(chosen_);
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

SaveFacts StorageManager::FactsAbout(const proto::Profile& serverProfile) const
{
    const std::string deviceSave = ToJson();
    const auto common = GetStorage<StorageCommon>();
    return {
        .device = {.account = common ? common->playerId.Get() : 0,
                   .progress = ProgressOf(deviceSave),
                   .confirmed = remoteVersionACK_,
                   .sent = remoteVersionSYN_},
        .server = {.version = serverProfile.version(),
                   .account = AccountOf(serverProfile.json()),
                   .progress = ProgressOf(serverProfile.json()),
                   .readable = IsSave(serverProfile.json()),
                   .forced = serverProfile.force(),
                   .isTheSent = IsTheSaveSent(serverProfile.json())},
        .login = AccountManager::Instance().LoginAccount(),
        .loginAnswered = AccountManager::Instance().LoginAnswered(),
    };
}

void StorageManager::OnServerProfileConfict(const proto::Profile& serverProfile, Callback callback)
{
    const SaveFacts facts = FactsAbout(serverProfile);
    const Judgement judgement = JudgeSave(facts);
    Log::Info(
        "The server's copy of the save (version {}, account {}, level {}) beside this device's (account {}, level "
        "{}, confirmed {}, sent {}, local {}), logged in as {}: {}",
        facts.server.version, facts.server.account, facts.server.progress.level, facts.device.account,
        facts.device.progress.level, facts.device.confirmed, facts.device.sent, localVersion_, facts.login,
        NameOf(judgement.verdict));

    switch (judgement.verdict) {
    case Verdict::InStep:
        SetRemoteVersionACK(serverProfile.version());
        SetRemoteVersionSYN(serverProfile.version());
        Answer(callback, true);
        return;
    case Verdict::TakeServers:
    case Verdict::KeepDevices:
        if (callback)
            conflictResolvedCallback_ = std::move(callback);
        ResolveProfileConfict(serverProfile, judgement.verdict == Verdict::TakeServers);
        return;
    case Verdict::AnotherAccount:
        // The copy came through a login that is not this save's: neither replaces the other.
        AccountManager::Instance().DisownLogin(std::move(callback));
        return;
    case Verdict::AskPlayer:
        if (callback)
            conflictResolvedCallback_ = std::move(callback);
        inConflict_ = true;
        EventManager::Instance().Raise<ProfileConflictEvent>(std::make_shared<const proto::Profile>(serverProfile),
                                                             judgement.devicesIsAnothers, judgement.serversIsAnothers);
        return;
    }
}

void StorageManager::ResolveProfileConfict(const proto::Profile& serverProfile, bool useServer)
{
    const std::string deviceSave = ToJson();
    // A handler may close the window that owns the profile, so it is not read once an event has been raised.
    const bool tookServerCopy = useServer && TakeServerCopy(serverProfile, deviceSave);
    if (!tookServerCopy) {
        // Also a copy that the game cannot load: what it holds may be all there is of another device's progress.
        if (!serverProfile.json().empty() && !serverProfile.force())
            KeepAside(serverProfile.json(), "The server");
        KeepLocalCopy(serverProfile.version());
    }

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

bool StorageManager::TakeServerCopy(const proto::Profile& serverProfile, std::string_view deviceSave)
{
    Json save;
    try {
        save = ParseSave(serverProfile.json());
    } catch (const std::exception&) {
        Log::Warning("The server's copy of the save cannot be read; this device's is kept");
        return false;
    }
    if (!serverProfile.force())
        KeepAside(deviceSave, "This device");
    ++saveNumber_;
    Clear();
    Fill(save);
    localVersion_ = serverProfile.version();
    SetRemoteVersionACK(localVersion_);
    SetRemoteVersionSYN(localVersion_);
    // A copy in the login's place that names another account goes on as the login's, as one kept from the device
    // does: naming the other, it would be offered again at once beside itself, as another account's on both sides.
    const auto common = GetStorage<StorageCommon>();
    const std::uint64_t login = AccountManager::Instance().LoginAccount();
    if (common && login != 0 && common->playerId != 0u && common->playerId != login) {
        Log::Warning("The server's copy of account {} goes on as account {}'s, whose place it holds",
                     common->playerId.Get(), login);
        common->playerId = login;
    }
    // Before any handler runs: the new counters must never reach the disk beside the old records.
    SaveToLocal();

    EventManager::Instance().Raise<ProfileReplacedEvent>(common && common->playerId == 0u);
    return true;
}

void StorageManager::KeepLocalCopy(std::uint64_t serverVersion)
{
    // Chosen over the server's copy, the save goes on with the account that this device logs in as, and the server is
    // told that the player chose it.
    const std::uint64_t login = AccountManager::Instance().LoginAccount();
    if (const auto common = GetStorage<StorageCommon>(); common && login != 0 && common->playerId != login) {
        Log::Warning("The save of account {} goes on as account {}'s, as the player chose", common->playerId.Get(),
                     login);
        common->playerId = login;
    }
    chosen_ = true;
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
