/// What the SDK announces through the `EventManager`. Handlers run at once, inside the call that raises the event.
#pragma once

#include "protocol/Fwd.h"
#include "sdk/core/NameValueCollection.h"
#include "sdk/core/events/Subject.h"

#include <cstdint>
#include <memory>
#include <string>

namespace lorimel {

enum class AppUpdateResult { Newest, Suggested, Force };

/// A login succeeded and its reply has been written into the save.
struct LoginEvent final : Subject<LoginEvent> {};

/// The account logged in elsewhere, which logged this device out.
struct AccountLoginOtherDeviceEvent final : Subject<AccountLoginOtherDeviceEvent> {};

/// The server's copy of the save turned out to be in step after a login.
struct ProfileFetchedEvent final : Subject<ProfileFetchedEvent> {};

/// The server had no copy of the save and has now been given one.
struct ProfileCreatedEvent final : Subject<ProfileCreatedEvent> {};

/// The server holds a save that this device never saw. Uploads wait for `StorageManager::ResolveProfileConfict`.
struct ProfileConflictEvent final : Subject<ProfileConflictEvent> {
    ProfileConflictEvent& Data(std::shared_ptr<const proto::Profile> profile, bool devicesIsAnothers = false,
                               bool serversIsAnothers = false)
    {
        ServerProfile = std::move(profile);
        DevicesIsAnothers = devicesIsAnothers;
        ServersIsAnothers = serversIsAnothers;
        return *this;
    }

    std::shared_ptr<const proto::Profile> ServerProfile;
    /// The device's save names another account than the one that this device logs in as.
    bool DevicesIsAnothers = false;
    /// So does the server's copy.
    bool ServersIsAnothers = false;
};

/// The save was rebuilt from the server's copy.
struct ProfileReplacedEvent final : Subject<ProfileReplacedEvent> {
    ProfileReplacedEvent& Data(bool isEmptySave)
    {
        clear = isEmptySave;
        return *this;
    }

    bool clear = false; ///< That copy belongs to no player.
};

/// The save cannot be written at the moment (`Preferences::LastFailure` says why). Raised once until it can be again.
struct SaveFailingEvent final : Subject<SaveFailingEvent> {};

/// The save has not reached the server for minutes while the game is online. Raised once until it has again.
struct BackupStalledEvent final : Subject<BackupStalledEvent> {};

/// A conflict was settled and the save written.
struct ProfileResolvedEvent final : Subject<ProfileResolvedEvent> {
    ProfileResolvedEvent& Data(bool tookServerCopy)
    {
        server = tookServerCopy;
        return *this;
    }

    bool server = false; ///< The server's copy won.
};

/// The game runs in another version than it last did. Both are version codes as decimal text.
struct NativeVersionChanged final : Subject<NativeVersionChanged> {
    NativeVersionChanged& Data(std::string oldVersion, std::string newVersion)
    {
        OldVersion = std::move(oldVersion);
        NewVersion = std::move(newVersion);
        return *this;
    }

    std::string OldVersion;
    std::string NewVersion;
};

/// The check for a newer version of the game began, ended or failed.
struct CheckUpdateEvent final : Subject<CheckUpdateEvent> {
    enum class CheckUpdateEventType {
        CHECK_UPDATE_EVENT_TYPE_START,
        CHECK_UPDATE_EVENT_TYPE_FINISH,
        CHECK_UPDATE_EVENT_TYPE_FAILURE
    };

    CheckUpdateEvent& Data(CheckUpdateEventType type, AppUpdateResult result, std::string error)
    {
        checkUpdateEventType = type;
        updateResult = result;
        errorName = std::move(error);
        return *this;
    }

    CheckUpdateEventType checkUpdateEventType{};
    AppUpdateResult updateResult = AppUpdateResult::Newest;
    std::string errorName; ///< The name of the server's error code, after a failure.
};

/// The resource server answered.
struct ConnectResServerSuccessEvent final : Subject<ConnectResServerSuccessEvent> {};

/// The resource server did not answer.
struct ConnectResServerFailEvent final : Subject<ConnectResServerFailEvent> {
    ConnectResServerFailEvent& Data(std::string error)
    {
        Error = std::move(error);
        return *this;
    }

    std::string Error;
};

/// A download reached a stage: "start", "finish", "failure", "IOException", "abort", or one of the size request's:
/// "head_start", "head_finish", "head_failure", "head_abort", "head_timeout".
struct DownloadFileEvent final : Subject<DownloadFileEvent> {
    DownloadFileEvent& Data(std::string fileName, std::string reached, std::int64_t bytes, std::string retries)
    {
        name = std::move(fileName);
        stage = std::move(reached);
        bytesDownloaded = bytes;
        data = std::move(retries);
        return *this;
    }

    std::string name;
    std::string stage;
    std::int64_t bytesDownloaded = 0;
    std::string data; ///< The retry count, for the head and abort stages.
};

/// The socket channel is up.
struct SocketIOConnected final : Subject<SocketIOConnected> {};

/// The socket channel went down.
struct SocketIODisconnected final : Subject<SocketIODisconnected> {};

/// The socket channel reported an error.
struct SocketIOError final : Subject<SocketIOError> {
    SocketIOError& Data(std::string why)
    {
        reason = std::move(why);
        return *this;
    }

    /// What went wrong, in words for a developer, such as "the server speaks a newer protocol".
    std::string reason;
};

/// A video advert that was playing has been closed.
struct AdsCloseEvent final : Subject<AdsCloseEvent> {};

/// An advert failed to load.
struct AdsLoadFailEvent final : Subject<AdsLoadFailEvent> {};

/// The attribution provider's id for this device changed.
struct AdjustIdUpdatedEvent final : Subject<AdjustIdUpdatedEvent> {};

/// The push-messaging token arrived.
struct FirebaseInstanceIdReceived final : Subject<FirebaseInstanceIdReceived> {
    FirebaseInstanceIdReceived& Data(std::string token)
    {
        FirebaseInstanceId = std::move(token);
        return *this;
    }

    std::string FirebaseInstanceId;
};

/// The game was opened through a link.
struct DeepLinkEvent final : Subject<DeepLinkEvent> {
    /// Takes the link's query. The three names count only in lower case.
    DeepLinkEvent& Data(NameValueCollection query);

    std::string route;
    std::string title;
    std::string content;
    NameValueCollection rawData;
};

} // namespace lorimel
