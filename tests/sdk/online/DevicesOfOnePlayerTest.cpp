#include "ads/SDK.h"
#include "ads/UserLoginDispatcher.h"
#include "ads/services/FacebookSDKPlugin.h"
#include "engine/core/Json.h"
#include "engine/http/Reachability.h"
#include "engine/preferences/Preferences.h"
#include "platform/SocialLogin.h"
#include "protocol/profile.pb.h"
#include "sdk/core/Utils.h"
#include "sdk/core/events/SDKEvents.h"
#include "sdk/core/storage/StorageManager.h"
#include "sdk/core/storage/records/StorageCommon.h"
#include "sdk/core/storage/records/StorageDeco.h"
#include "sdk/online/account/AccountManager.h"
#include "support/EventLog.h"
#include "support/OnlineTest.h"

#include <sqlite3.h>

#include <map>

namespace lorimel {
namespace {

/// What a step does. Each step that runs a device ends with half a minute of play, long enough for a save to go up.
enum class Do {
    Start,        ///< the device starts and logs in, as the game does
    Play,         ///< wins levels, and makes changes that are no progress (settings, names)
    GoOffline,    ///< the device loses its network, from now or from its next start
    GoOnline,     ///< and finds it again, starting if it was not running
    TakeServers,  ///< the player takes the copy offered in a conflict
    KeepOwn,      ///< or keeps this device's
    Bind,         ///< binds Facebook, which leads a guest to the player's account
    Unbind,       ///< wins levels a second apart, and at once unbinds Facebook, which wipes the device
    Elsewhere,    ///< the other device, at the same time, wins levels in as many changes as given
    Damage,       ///< done to the device's folder, between two of its runs
    DamageServer, ///< done to the server's database, between two of its runs
    StopServer,
    StartServer,
};

/// The damages: statements on the device's preferences or on the server's database, and the named ones below.
constexpr char kNoSave[] = "DELETE FROM preferences WHERE key = 'StorageData'";
constexpr char kNothing[] = "DELETE FROM preferences";
constexpr char kVersionsBehind[] = "versions behind";
constexpr char kVersionAhead[] = "version ahead";
constexpr char kNoDeviceId[] = "device-id";
constexpr char kOthersDeviceId[] = "the other's device-id";
constexpr char kPutBack[] = "put back";
constexpr char kNoProfiles[] = "DELETE FROM profiles";
constexpr char kNoLogins[] = "DELETE FROM sessions; DELETE FROM devices";

constexpr int kAny = -1;

/// What holds after a step. Levels are the device's own, the server's copy's, and the offered copy's in a conflict
/// that waits for the player (0 when none waits).
struct After {
    int level = kAny;
    int server = kAny;
    int offered = kAny;
};

struct Step {
    char device;
    Do what;
    int levels = 0;
    int changes = 0;
    const char* damage = nullptr;
    After after;
};

Step Start(char device, After after = {})
{
    return {device, Do::Start, 0, 0, nullptr, after};
}

Step Play(char device, int levels, int changes, After after = {})
{
    return {device, Do::Play, levels, changes, nullptr, after};
}

Step Simply(char device, Do what, After after = {})
{
    return {device, what, 0, 0, nullptr, after};
}

/// Unbinds after winning levels a second apart.
Step Unbind(char device, int levels, After after = {})
{
    return {device, Do::Unbind, levels, 0, nullptr, after};
}

/// While `device` runs.
Step Elsewhere(char device, int levels, int changes, After after = {})
{
    return {device, Do::Elsewhere, levels, changes, nullptr, after};
}

Step Damage(char device, const char* damage)
{
    return {device, Do::Damage, 0, 0, damage, {}};
}

Step DamageServer(const char* damage)
{
    return {'-', Do::DamageServer, 0, 0, damage, {}};
}

/// A has played 3 levels on the player's account, which is bound to Facebook, and B has joined it by binding Facebook
/// too and taking its copy. Both are in step with the server.
std::vector<Step> Paired(std::vector<Step> steps)
{
    std::vector<Step> paired = {
        Start('B', {.level = 0}),
        Play('B', 0, 1),
        Simply('B', Do::Bind, {.offered = 3}),
        Simply('B', Do::TakeServers, {.level = 3, .server = 3, .offered = 0}),
    };
    paired.insert(paired.end(), steps.begin(), steps.end());
    return paired;
}

struct Sequence {
    const char* name;
    std::vector<Step> steps;
};

void PrintTo(const Sequence& sequence, std::ostream* out)
{
    *out << sequence.name;
}

const Sequence kSequences[] = {
    // Both play apart, and the one that comes back second meets the other's copy: with more changes but less
    // progress, with as many, or with fewer.
    {"TheLittleOneBackFirstWithMoreChanges",
     Paired({Simply('A', Do::GoOffline), Play('A', 10, 0, {.level = 13, .server = 3}), Simply('B', Do::GoOffline),
             Play('B', 1, 20, {.level = 4, .server = 3}), Simply('B', Do::GoOnline, {.server = 4, .offered = 0}),
             Simply('A', Do::GoOnline, {.level = 13, .server = 4, .offered = 4}),
             Simply('A', Do::KeepOwn, {.level = 13, .server = 13, .offered = 0}),
             Start('B', {.level = 4, .server = 13, .offered = 13}),
             Simply('B', Do::TakeServers, {.level = 13, .server = 13, .offered = 0})})},
    {"TheFarOneBackFirstThenTheLittleOneWithAsManyChanges",
     Paired({Simply('A', Do::GoOffline), Play('A', 6, 0, {.level = 9}), Simply('B', Do::GoOffline),
             Play('B', 1, 5, {.level = 4}), Simply('A', Do::GoOnline, {.server = 9, .offered = 0}),
             Simply('B', Do::GoOnline, {.level = 4, .server = 9, .offered = 9}),
             Simply('B', Do::TakeServers, {.level = 9, .server = 9, .offered = 0}),
             Play('B', 1, 0, {.level = 10, .server = 10})})},
    {"TheLittleOneBackFirstThenTheFarOneWithAsManyChanges",
     Paired({Simply('A', Do::GoOffline), Play('A', 6, 0, {.level = 9}), Simply('B', Do::GoOffline),
             Play('B', 1, 5, {.level = 4}), Simply('B', Do::GoOnline, {.server = 4, .offered = 0}),
             Simply('A', Do::GoOnline, {.level = 9, .server = 4, .offered = 4}),
             Simply('A', Do::KeepOwn, {.level = 9, .server = 9, .offered = 0}),
             Start('B', {.level = 4, .offered = 9})})},
    // Uploads that fail while the server is away count as sent: the copy that the server then holds must still be
    // told from this device's by more than its number.
    {"BothPlayWhileTheServerIsAway",
     Paired({Simply('-', Do::StopServer), Play('A', 2, 4, {.level = 5}), Play('B', 6, 0, {.level = 9}),
             Simply('-', Do::StartServer), Start('B', {.level = 9, .server = 9, .offered = 0}),
             Start('A', {.level = 5, .server = 9, .offered = 9}), Play('A', 1, 0, {.server = 9, .offered = 9}),
             Simply('A', Do::TakeServers, {.level = 9, .server = 9, .offered = 0}),
             Play('A', 1, 0, {.level = 10, .server = 10})})},
    // The player chooses on one device while the other holds the copy not chosen, and plays on with it.
    {"AChoiceOnOneDeviceWhileTheOtherHoldsTheCopyNotChosen",
     Paired({Simply('A', Do::GoOffline), Play('A', 4, 0, {.level = 7}), Play('B', 1, 0, {.server = 4}),
             Simply('A', Do::GoOnline, {.level = 7, .server = 4, .offered = 4}),
             Simply('A', Do::TakeServers, {.level = 4, .server = 4, .offered = 0}), Play('A', 1, 0, {.server = 5}),
             Play('B', 1, 0, {.level = 5, .server = 5, .offered = 5})})},
    // The other device plays on while this one's player chooses, and its copy has the number that this one's choice
    // leads to.
    {"TheOtherPlaysOnWhileThisOneKeepsItsOwn",
     Paired({Play('A', 1, 0, {.server = 4}), Start('B', {.level = 3, .offered = 4}),
             Elsewhere('B', 3, 1, {.server = 7}), Simply('B', Do::KeepOwn, {.level = 3, .server = 7, .offered = 7}),
             Simply('B', Do::TakeServers, {.level = 7, .server = 7, .offered = 0})})},
    {"TheOtherPlaysOnWhileThisOneTakesTheCopyOffered",
     Paired({Play('A', 1, 0, {.server = 4}), Start('B', {.level = 3, .offered = 4}),
             Elsewhere('B', 3, 1, {.server = 7}), Simply('B', Do::TakeServers, {.level = 4, .server = 7, .offered = 0}),
             Play('B', 1, 0, {.level = 5, .server = 7, .offered = 7})})},
    // One device's folder loses what dates its save, while the other plays on: it meets the server's copy.
    {"TheSaveRowLostWhileTheOtherPlaysOn",
     Paired({Damage('B', kNoSave), Play('A', 2, 0, {.level = 5, .server = 5}),
             Start('B', {.level = 0, .server = 5, .offered = 5}),
             Simply('B', Do::TakeServers, {.level = 5, .server = 5, .offered = 0})})},
    {"TheSaveRowLostAndPlayedOnFromScratchOffline",
     Paired({Damage('B', kNoSave), Simply('B', Do::GoOffline), Play('B', 1, 20, {.level = 1}),
             Simply('B', Do::GoOnline, {.level = 1, .server = 3, .offered = 3}),
             Simply('B', Do::TakeServers, {.level = 3, .server = 3, .offered = 0})})},
    {"TheVersionsPutBackBehindTheirSave",
     Paired({Play('A', 2, 0, {.server = 5}), Damage('B', kVersionsBehind), Start('B', {.level = 3, .offered = 5}),
             Simply('B', Do::TakeServers, {.level = 5, .server = 5, .offered = 0})})},
    // A version that is not the one that the save was written at dates nothing: the server's copy is offered.
    {"TheLocalVersionAheadOfWhatWasConfirmed",
     Paired({Damage('B', kVersionAhead), Play('B', 1, 0, {.level = 4, .server = 3, .offered = 3}),
             Simply('B', Do::KeepOwn, {.level = 4, .server = 4, .offered = 0}),
             Start('A', {.level = 3, .server = 4, .offered = 4}),
             Simply('A', Do::TakeServers, {.level = 4, .server = 4, .offered = 0}),
             Play('A', 1, 0, {.level = 5, .server = 5})})},
    {"TheFolderPutBackFromAnOlderCopy",
     Paired({Damage('B', kPutBack), Play('B', 1, 0, {.level = 4, .server = 4}), Damage('B', kPutBack),
             Start('B', {.level = 3, .server = 4, .offered = 4}), Play('B', 1, 0, {.server = 4, .offered = 4}),
             Simply('B', Do::TakeServers, {.level = 4, .server = 4, .offered = 0})})},
    // Without its preferences the device is its own guest again, and finds the player by Facebook.
    {"ThePreferencesLostThenFacebookBoundAgain",
     Paired({Damage('B', kNothing), Damage('B', kNoDeviceId), Play('A', 2, 0, {.server = 5}),
             Start('B', {.level = 0, .server = 5}), Simply('B', Do::Bind, {.server = 5, .offered = 5}),
             Simply('B', Do::TakeServers, {.level = 5, .server = 5, .offered = 0})})},
    {"ThePreferencesLostAndTheDeviceIdTheOthers",
     Paired({Play('A', 2, 0, {.server = 5}), Damage('B', kNothing), Damage('B', kOthersDeviceId),
             Start('B', {.level = 0, .server = 5, .offered = 5}),
             Simply('B', Do::TakeServers, {.level = 5, .server = 5, .offered = 0}),
             Play('B', 1, 0, {.level = 6, .server = 6}), Start('A', {.level = 5, .server = 6}),
             Play('A', 1, 0, {.server = 6})})},
    // A guest that has played binds Facebook: the player's copy is offered, whatever the count of changes.
    {"AGuestWithProgressOfItsOwnBinds",
     {Start('B'), Play('B', 5, 3, {.level = 5}), Simply('B', Do::Bind, {.level = 5, .server = 3, .offered = 3}),
      Simply('B', Do::KeepOwn, {.level = 5, .server = 5, .offered = 0}), Start('A', {.level = 3, .offered = 5})}},
    {"AGuestWithAsManyChangesAsThePlayersCopyBinds",
     {Start('B'), Play('B', 1, kAny, {.level = 1}), Simply('B', Do::Bind, {.level = 1, .server = 3, .offered = 3}),
      Simply('B', Do::TakeServers, {.level = 3, .server = 3, .offered = 0})}},
    // Unbinding wipes that device alone; the other keeps the account and its save.
    {"UnbindingOnOneDevice",
     Paired({Play('B', 1, 0, {.server = 4}), Unbind('B', 0, {.level = 0, .server = 4}),
             Start('B', {.level = 0, .server = 4}), Start('A', {.level = 3, .server = 4, .offered = 4}),
             Simply('A', Do::TakeServers, {.level = 4, .server = 4, .offered = 0}),
             Play('A', 1, 0, {.level = 5, .server = 5})})},
    // The last level, which has yet to go up when the player unbinds, is not wiped with the device.
    {"UnbindingRightAfterALevel",
     Paired({Unbind('B', 2, {.level = 0, .server = 5}), Simply('B', Do::Bind, {.level = 0, .server = 5, .offered = 5}),
             Simply('B', Do::TakeServers, {.level = 5, .server = 5, .offered = 0})})},
    {"UnbindingAndLoggingInWithFacebookAgain",
     Paired({Play('B', 1, 0, {.server = 4}), Unbind('B', 0, {.level = 0, .server = 4}),
             Simply('B', Do::Bind, {.level = 0, .server = 4, .offered = 4}),
             Simply('B', Do::TakeServers, {.level = 4, .server = 4, .offered = 0}),
             Start('A', {.level = 3, .server = 4, .offered = 4})})},
    // The server loses what it knew between the two devices' uploads.
    {"TheServerLosesTheCopyBetweenTheUploads",
     Paired({Play('A', 3, 0, {.server = 6}), DamageServer(kNoProfiles), Simply('B', Do::GoOffline),
             Play('B', 1, 0, {.level = 4}), Simply('B', Do::GoOnline, {.server = 4}),
             Start('A', {.level = 6, .server = 4, .offered = 4}),
             Simply('A', Do::KeepOwn, {.level = 6, .server = 6, .offered = 0})})},
    {"TheServerLosesItsLoginsBetweenTheUploads",
     Paired({Play('A', 1, 0, {.server = 4}), DamageServer(kNoLogins),
             Play('B', 1, 0, {.level = 4, .server = 4, .offered = 4}),
             Simply('B', Do::TakeServers, {.level = 4, .server = 4}), Play('B', 1, 0, {.level = 5, .server = 5}),
             Start('A', {.level = 4, .server = 5, .offered = 5})})},
};

/// Installs the login provider, with one person to log in, while it lives.
struct WillingProvider {
    WillingProvider()
    {
        SocialLogin::SetDevelopmentToken("one person's token");
        SDK::GetInstance().loginService = &plugin;
        SDK::GetInstance().loginDispatcher = &UserLoginDispatcher::GetInstance();
    }

    ~WillingProvider()
    {
        SocialLogin::LogOut();
        SDK::GetInstance().loginService = nullptr;
    }

    FacebookSDKPlugin plugin;
};

void Execute(const std::filesystem::path& database, const char* sql)
{
    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open(database.c_str(), &handle), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(handle, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(handle);
    sqlite3_close(handle);
}

int LevelOf(std::string_view json)
{
    const Json save = ParseJson(json);
    return save.at("StorageDeco").at("aubrellCommonProtect").at("level").get<int>();
}

/// One player on two devices, A and B, tied by Facebook, and one server. Whatever each device does, suffers or is
/// told, the server's copy loses progress only where the player chose less, and so does a device's own save.
class DevicesOfOnePlayerTest : public OnlineTest, public testing::WithParamInterface<Sequence> {
protected:
    DevicesOfOnePlayerTest()
    {
        restore.Set(Reachability::IsReachable, Reachability::Assume, true);
        StartDevice(kIdle);
    }

    static StorageManager& Storage() { return StorageManager::Instance(); }
    static StorageCommon& Common() { return *Storage().GetStorage<StorageCommon>(); }
    static int Level() { return Storage().GetStorage<StorageDeco>()->aubrellCommonProtect.level; }

    struct Copy {
        int level = 0;
        std::uint64_t version = 0;
        std::string json;
    };

    /// The player's copy on the server; of level and version 0 while there is none.
    Copy ServerCopy() const
    {
        sqlite3* handle = nullptr;
        sqlite3_stmt* statement = nullptr;
        Copy copy;
        if (sqlite3_open_v2((serverOptions.dataFolder / "server.db").c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) ==
                SQLITE_OK &&
            sqlite3_prepare_v2(handle, "SELECT json, version FROM profiles WHERE player = ?", -1, &statement,
                               nullptr) == SQLITE_OK) {
            sqlite3_bind_int64(statement, 1, player_);
            if (sqlite3_step(statement) == SQLITE_ROW) {
                copy.json = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
                copy.level = LevelOf(copy.json);
                copy.version = static_cast<std::uint64_t>(sqlite3_column_int64(statement, 1));
            }
        }
        sqlite3_finalize(statement);
        sqlite3_close(handle);
        return copy;
    }

    /// The level of the copy that waits for the player's choice on the running device; 0 when none waits.
    int Offered() const { return Storage().InConflict() ? LevelOf(conflicts_.events.back().ServerProfile->json()) : 0; }

    /// Starts the device, unless it runs, and logs in as the game does at its start.
    void Switch(char device)
    {
        if (running_ == device)
            return;
        StartDevice(std::string(1, device));
        running_ = device;
        Reachability::Assume(online_[device]);
        AccountManager::Instance().Login({});
    }

    /// Runs the device that `step` names, and answers whatever it asks of the player.
    void Take(const Step& step)
    {
        if (step.what == Do::Start)
            running_ = 0;
        const bool needsTheDevice = step.what != Do::GoOffline && step.what != Do::GoOnline && step.device != '-';
        if (needsTheDevice && step.what != Do::Damage)
            Switch(step.device);
        switch (step.what) {
        case Do::Start:
            break;
        case Do::Play:
            for (int level = 0; level < step.levels; ++level)
                Storage().GetStorage<StorageDeco>()->aubrellCommonProtect.level = Level() + 1;
            // As many changes as the player's copy has had, when the step asks for that.
            for (int change = 0;
                 step.changes == kAny ? Storage().LocalVersion() < ServerCopy().version : change < step.changes;
                 ++change)
                Common().name = fmt::format("Name {}", Storage().LocalVersion());
            break;
        case Do::GoOffline:
        case Do::GoOnline:
            // Coming back online, the device starts if it was not running.
            online_[step.device] = step.what == Do::GoOnline;
            if (running_ == step.device)
                Reachability::Assume(online_[step.device]);
            else if (step.what == Do::GoOnline)
                Switch(step.device);
            break;
        case Do::TakeServers:
        case Do::KeepOwn:
            ASSERT_TRUE(Storage().InConflict());
            Storage().ResolveProfileConfict(*conflicts_.events.back().ServerProfile, step.what == Do::TakeServers);
            break;
        case Do::Bind:
            AccountManager::Instance().BindFacebook({});
            break;
        case Do::Unbind:
            for (int level = 0; level < step.levels; ++level) {
                Storage().GetStorage<StorageDeco>()->aubrellCommonProtect.level = Level() + 1;
                RunSeconds(1);
            }
            AccountManager::Instance().LogoutWithFacebook({});
            break;
        case Do::Elsewhere:
            return UploadFromElsewhere(step.levels, step.changes);
        case Do::Damage:
            return DamageDevice(step.device, step.damage);
        case Do::DamageServer:
            StopServer();
            Execute(serverOptions.dataFolder / "server.db", step.damage);
            return StartServer();
        case Do::StopServer:
            return StopServer();
        case Do::StartServer:
            return StartServer();
        }
        RunSeconds(35);
    }

    /// The other device's upload, sent through the running one's login to the same account.
    void UploadFromElsewhere(int levels, int changes)
    {
        const Copy stored = ServerCopy();
        Json save = ParseJson(stored.json);
        save["StorageDeco"]["aubrellCommonProtect"]["level"] = stored.level + levels;
        proto::CUpdateProfile request;
        request.set_old_version(stored.version);
        request.mutable_profile()->set_version(stored.version + changes);
        request.mutable_profile()->set_json(ToText(save));
        EXPECT_EQ(Exchange(request).code, ErrorCode::Success);
    }

    /// Done while another folder runs, as between two runs of the device.
    void DamageDevice(char device, const char* damage)
    {
        StartDevice(kIdle);
        running_ = 0;
        // Versions enciphered as the game keeps them: one long past, and one that no device has reached.
        const auto enciphered = [](const char* version) {
            Utils::SaveToLocal("scratch", version);
            return Preferences::GetString("scratch");
        };

        const std::filesystem::path own = folder / std::string(1, device);
        const std::filesystem::path kept = folder / fmt::format("{} kept", device);
        if (damage == std::string_view{kNoDeviceId}) {
            std::filesystem::remove(own / kNoDeviceId);
        } else if (damage == std::string_view{kOthersDeviceId}) {
            std::filesystem::copy_file(folder / std::string(1, device == 'A' ? 'B' : 'A') / kNoDeviceId,
                                       own / kNoDeviceId, std::filesystem::copy_options::overwrite_existing);
        } else if (damage == std::string_view{kPutBack}) {
            // The first time keeps the folder as it is, and the second puts that back.
            if (std::filesystem::exists(kept)) {
                std::filesystem::remove_all(own);
                std::filesystem::rename(kept, own);
            } else {
                std::filesystem::copy(own, kept, std::filesystem::copy_options::recursive);
            }
        } else if (damage == std::string_view{kVersionsBehind}) {
            Execute(own / "preferences.db",
                    fmt::format("UPDATE preferences SET value = '{}' WHERE key IN ('StorageVersion', "
                                "'RemoteStorageVersion', 'RemoteVersionLocal')",
                                enciphered("1"))
                        .c_str());
        } else if (damage == std::string_view{kVersionAhead}) {
            Execute(
                own / "preferences.db",
                fmt::format("UPDATE preferences SET value = '{}' WHERE key = 'StorageVersion'", enciphered("1000000"))
                    .c_str());
        } else {
            Execute(own / "preferences.db", damage);
        }
    }

    /// A starts on the player's account, bound to Facebook, and plays 3 levels, which go up.
    void SetUpThePlayer()
    {
        StartDevice("A");
        running_ = 'A';
        ASSERT_TRUE(LogIn());
        ASSERT_TRUE(Await([](auto answer) { AccountManager::Instance().BindFacebook(answer); }));
        player_ = static_cast<std::int64_t>(Common().playerId.Get());
        for (int level = 0; level < 3; ++level)
            Storage().GetStorage<StorageDeco>()->aubrellCommonProtect.level = Level() + 1;
        RunSeconds(35);
        ASSERT_EQ(ServerCopy().level, 3);
    }

    static constexpr char kIdle[] = "idle";

    WillingProvider facebook_;
    const EventLog<ProfileConflictEvent> conflicts_;
    std::int64_t player_ = 0;
    char running_ = 0;
    std::map<char, bool> online_ = {{'A', true}, {'B', true}};
};

TEST_P(DevicesOfOnePlayerTest, NoProgressIsLostButByThePlayersChoice)
{
    SetUpThePlayer();
    // The most that each holds. It may fall only where the player chose, or where the data was damaged.
    std::map<char, int> most = {{'A', 3}, {'B', 0}};
    std::map<char, bool> damaged;
    int serverMost = 3;
    int number = 0;
    for (const Step& step : GetParam().steps) {
        const std::string where = fmt::format("step {} on {}", ++number, step.device);
        Take(step);
        if (testing::Test::HasFatalFailure())
            return;
        const bool chosen = step.what == Do::TakeServers || step.what == Do::KeepOwn;

        const int server = ServerCopy().level;
        if (!chosen && step.what != Do::DamageServer)
            EXPECT_GE(server, serverMost) << where << ": the server's copy lost progress that nobody chose to lose";
        serverMost = chosen || step.what == Do::DamageServer ? server : std::max(serverMost, server);
        if (step.after.server != kAny)
            EXPECT_EQ(server, step.after.server) << where;
        if (step.what == Do::Damage || step.what == Do::Unbind)
            damaged[step.device] = true;
        if (running_ != step.device)
            continue;

        const int level = Level();
        const bool mayFall = chosen || std::exchange(damaged[step.device], false);
        if (!mayFall)
            EXPECT_GE(level, most[step.device]) << where << ": the device lost progress without a choice";
        most[step.device] = mayFall ? level : std::max(most[step.device], level);
        if (step.after.level != kAny)
            EXPECT_EQ(level, step.after.level) << where;
        if (step.after.offered != kAny)
            EXPECT_EQ(Offered(), step.after.offered) << where;
    }
}

INSTANTIATE_TEST_SUITE_P(Sequences, DevicesOfOnePlayerTest, testing::ValuesIn(kSequences),
                         [](const testing::TestParamInfo<Sequence>& info) { return std::string{info.param.name}; });

} // namespace
} // namespace lorimel
