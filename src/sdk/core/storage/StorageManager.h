#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/routine/Routine.h"
#include "protocol/Fwd.h"
#include "sdk/core/Manager.h"
#include "sdk/core/storage/SaveVerdict.h"
#include "sdk/core/storage/StorageBase.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lorimel {

/// Owns the player's save: hands out its root records, keeps them enciphered in the preferences, and keeps the
/// server's copy (the profile) in step.
///
/// Three counters say where things stand. The local version rises with every change; ACK is the highest version that
/// the server confirmed; SYN is the one last sent. The local save carries the version that it was written at, and the
/// counters count only beside the save that they date. Which copy wins when the server's is met is `JudgeSave`'s
/// to say; this class carries it out.
class StorageManager final : public Manager<StorageManager> {
public:
    static constexpr std::string_view kFullTypeName = "QuorvinSDK.StorageManager";

    using Callback = std::function<void(bool succeeded)>;

    /// Registers the root records and reads the local save into them. Only the first call counts.
    void Init(std::vector<std::unique_ptr<StorageBase>> storages);
    /// The same with a fresh record of each class.
    template <class... Records>
    void Init()
    {
        std::vector<std::unique_ptr<StorageBase>> storages;
        (storages.push_back(std::make_unique<Records>()), ...);
        Init(std::move(storages));
    }
    bool Inited() const { return inited_; }

    /// The root record of that class, if one is registered. It is never replaced: loads and resets work in place.
    template <class T>
    Checked<T> GetStorage() const
    {
        for (const auto& [name, storage] : storageMap_) {
            if (auto* record = dynamic_cast<T*>(storage.get()))
                return record;
        }
        return {};
    }

    void SaveToLocal();
    /// A value that cannot be decoded is kept under its key plus ".damaged", and the counters start from 0, so that the
    /// next login offers the server's copy. So they do where the save or any of its counters is missing, or where they
    /// do not fit together: the save and its counters are one unit.
    void ReadFromLocal();
    /// The server has confirmed no version of this save: a login must ask for its copy, even one that is still valid.
    bool Unconfirmed() const { return remoteVersionACK_ == 0; }
    /// The save goes on with another account than the one whose copy the counters date: it meets that account's copy
    /// as one that it has never seen, whatever its version.
    void ForgetServersCopy();
    /// The whole save as the server gets it.
    std::string ToJson() const;
    /// Fills the records in place. Text that is not a save throws, and changes nothing.
    void FromJson(std::string_view json);
    /// Resets every record.
    void Clear();
    /// Wipes the save and every other preference, as if the server had forced an empty copy.
    void ClearAll();
    /// Runs the callback only the first time ever on this installation, and tells whether it did.
    bool RunOnce(const std::function<void()>& callback);

    /// After a login. Answers true once the server's copy is in step; in a conflict that waits for the resolution.
    void GetOrCreateProfile(Callback callback);
    void CreateProfile(Callback callback);
    void UploadProfile();
    /// Sends what the server has yet to confirm, once no other request of the save is in flight, and answers whether
    /// the server then holds this save. False while a conflict waits for the player's choice.
    void UploadUnconfirmed(Callback callback);
    /// Judges a server copy whose version is not the one that we named, and carries out the verdict.
    void OnServerProfileConfict(const proto::Profile& serverProfile, Callback callback);
    /// Settles a conflict. A server copy that cannot be read loses to the local save, whatever was asked. The copy
    /// that loses is kept aside in the data folder, and a save of another account that wins goes on as the login's.
    void ResolveProfileConfict(const proto::Profile& serverProfile, bool useServer);
    /// The player chose the save as it stands, of less progress than before: the next upload replaces the server's copy
    /// all the same, as after a choice between the two.
    void ChooseThisSave() { chosen_ = true; }
    /// The player has yet to choose between two saves; nothing is uploaded meanwhile.
    bool InConflict() const { return inConflict_; }
    /// A profile request is in flight.
    bool SyncLock() const { return syncLock_; }

    std::uint64_t LocalVersion() const { return localVersion_; }
    void SetLocalVersion(std::uint64_t version) { localVersion_ = version; }
    std::uint64_t RemoteVersionACK() const { return remoteVersionACK_; }
    void SetRemoteVersionACK(std::uint64_t version);
    std::uint64_t RemoteVersionSYN() const { return remoteVersionSYN_; }
    void SetRemoteVersionSYN(std::uint64_t version);

    /// Whether the save is written in the next frame, whatever the timer says.
    bool SyncForce() const { return syncForce_; }
    void SetSyncForce(bool force) { syncForce_ = force; }

    /// Seconds between timed saves, and between uploads. Only values above 0 are taken.
    float LocalInterval() const { return localInterval_; }
    void SetLocalInterval(float seconds);
    float RemoteInterval() const { return remoteInterval_; }
    void SetRemoteInterval(float seconds);
    /// Seconds since the last timed save, and since the last upload.
    float LocalTickTime() const { return localTickTime_; }
    void SetLocalTickTime(float seconds) { localTickTime_ = seconds; }
    float RemoteTickTime() const { return remoteTickTime_; }
    void SetRemoteTickTime(float seconds) { remoteTickTime_ = seconds; }

private:
    void OnUpdate() override;
    void OnPause(bool paused) override;
    void OnDestroy() override;

    void SaveBeforeLeaving();
    void RefreshCommonRecord();
    Json Serialize() const;
    /// Throws unless the text can be read into the records to its end.
    Json ParseSave(std::string_view json) const;
    /// Whether the text can be read into the records, as a save.
    bool IsSave(std::string_view json) const;
    void Fill(const Json& save);

    bool CanUpload() const;
    /// What the verdict over a server copy is given.
    SaveFacts FactsAbout(const proto::Profile& serverProfile) const;
    /// Tells the player, once, when the save has not reached the server for minutes while the game is online.
    void WatchBackup();
    Routine SendUnconfirmed(Callback callback);
    void WriteProfile(proto::Profile& profile) const;
    /// Whether a server copy is the save last sent, which SYN dates. Its version alone does not tell: another device
    /// that made as many changes sends the same number.
    bool IsTheSaveSent(std::string_view json) const;
    void SetSaveSent(std::string_view json);
    bool TakeServerCopy(const proto::Profile& serverProfile, std::string_view deviceSave);
    void KeepLocalCopy(std::uint64_t serverVersion);

    static constexpr float kRefreshIntervalMax = 64;
    /// How long the save may stay off the server, while online, before the player is told.
    static constexpr float kBackupStallSeconds = 180;

    OrderedMap<std::string, std::unique_ptr<StorageBase>> storageMap_;
    bool inited_ = false;
    bool updatedBefore_ = false;

    std::uint64_t localVersion_ = 0;
    std::uint64_t lastSavedLocalVersion_ = 0;
    std::uint64_t remoteVersionACK_ = 0;
    std::uint64_t remoteVersionSYN_ = 0;
    /// The digest of the save that SYN dates.
    std::string sentDigest_;

    /// Rises when the save is replaced. A late confirmation of the old one must not make the new one look in step.
    int saveNumber_ = 0;

    bool syncForce_ = false;
    /// The player has been told that the save cannot be written.
    bool saveFailing_ = false;
    bool syncLock_ = false;
    bool inConflict_ = false;
    /// The player chose this save over the server's copy, which the next upload tells the server.
    bool chosen_ = false;
    Callback conflictResolvedCallback_;
    /// Seconds that the save has been ahead of the server's copy while online, and whether the player was told.
    float unbackedSeconds_ = 0;
    bool toldUnbacked_ = false;

    float localInterval_ = 1;
    float localTickTime_ = 0;
    float remoteInterval_ = 30;
    float remoteTickTime_ = 0;
    float refreshInterval_ = 1;
    float refreshTick_ = 0;
};

} // namespace lorimel
