#include "engine/core/Files.h"
#include "engine/preferences/Preferences.h"
#include "protocol/root.pb.h"
#include "sdk/core/Utils.h"
#include "sdk/core/device/DeviceHelper.h"
#include "sdk/core/events/SDKEvents.h"
#include "sdk/core/storage/StorageManager.h"
#include "sdk/core/storage/records/StorageCommon.h"
#include "sdk/online/account/AccountManager.h"
#include "support/EventLog.h"
#include "support/OnlineTest.h"

#include <gmock/gmock.h>

namespace lorimel {
namespace {

using testing::HasSubstr;

/// What finds the player's account and save again: the save with the counters that date it, and the device's id.
class IdentityTest : public OnlineTest {
protected:
    static StorageCommon& Common() { return *StorageManager::Instance().GetStorage<StorageCommon>(); }

    /// A logged-in player whose save, with that name, the server holds.
    void PlayAndUpload(const std::string& name)
    {
        ASSERT_TRUE(LogIn());
        Common().name = name;
        RunSeconds(35);
    }

    std::string ServerCopy()
    {
        constexpr std::uint64_t kNobodysVersion = 1'000'000;
        proto::CGetProfile request;
        request.set_old_version(kNobodysVersion);
        const Outcome<proto::SGetProfile> outcome = Exchange(request);
        return outcome.reply ? outcome.reply->profile().json() : "";
    }

    static std::string Enciphered(std::string_view text)
    {
        Utils::SaveToLocal("scratch", text);
        std::string value = Preferences::GetString("scratch");
        Preferences::DeleteKey("scratch");
        return value;
    }

    std::filesystem::path IdFile(const std::string& device) const { return folder / device / "device-id"; }
};

TEST_F(IdentityTest, ASaveThatLostAPartOfItselfMeetsTheServersCopyAndNeverReplacesIt)
{
    const std::function<void()> kDamage[] = {
        [] { Preferences::DeleteKey("StorageData"); },
        [] { Preferences::DeleteKey("StorageVersion"); },
        [] { Preferences::DeleteKey("RemoteStorageVersion"); },
        [] { Preferences::DeleteKey("RemoteVersionLocal"); },
        // Of the wrong type, out of range, and ahead of the save that it dates.
        [] { Preferences::SetInt("StorageVersion", 7); },
        [] { Preferences::SetString("StorageVersion", Enciphered("18446744073709551615")); },
        [] { Preferences::SetString("RemoteStorageVersion", Enciphered("999999")); },
    };
    int number = 0;
    for (const auto& damage : kDamage) {
        const std::string device = fmt::format("device-{}", ++number);
        StartDevice(device);
        PlayAndUpload("Well on");
        damage();
        StartDevice(device);

        const EventLog<ProfileConflictEvent> conflicts;
        Common().name = "Begun again";
        // The login of the run before still holds, and must ask for the server's copy all the same.
        AccountManager::Instance().Login({});
        RunUntil([&] { return !conflicts.events.empty(); });
        EXPECT_THAT(conflicts.events.back().ServerProfile->json(), HasSubstr("Well on")) << device;
        RunSeconds(35);
        EXPECT_THAT(ServerCopy(), HasSubstr("Well on")) << device;
    }
}

TEST_F(IdentityTest, TheAccountIsFoundAgainWhileAnyCopyOfTheDevicesIdSurvives)
{
    PlayAndUpload("Well on");
    const std::uint64_t player = Common().playerId;
    const std::string id = ReadFile(IdFile("first")).value_or("");

    // Damaged once: the save's copy of the id mends the file.
    ASSERT_TRUE(WriteFile(IdFile("first"), "not an id!"));
    StartDevice();
    ASSERT_TRUE(LogIn());
    EXPECT_EQ(DeviceHelper::GetDeviceId(), id);
    EXPECT_EQ(ReadFile(IdFile("first")), id);
    EXPECT_EQ(ReadFile(IdFile("first").string() + ".damaged-1"), "not an id!");

    // Both copies lost while the login holds: the id drawn anew is tied to the account on the server.
    Common().deviceId = "";
    RunSeconds(2);
    ASSERT_TRUE(WriteFile(IdFile("first"), ""));
    StartDevice();
    ASSERT_TRUE(LogIn());
    const std::string drawn = DeviceHelper::GetDeviceId();
    EXPECT_NE(drawn, id);

    // Then the preferences are lost: the file's id still leads to the account, whose save is offered.
    StartDevice("elsewhere");
    std::filesystem::remove(folder / "first" / "preferences.db");
    StartDevice("first");
    const EventLog<ProfileConflictEvent> conflicts;
    AccountManager::Instance().Login({});
    RunUntil([&] { return !conflicts.events.empty(); });
    EXPECT_EQ(Common().playerId, player);
    EXPECT_THAT(conflicts.events.back().ServerProfile->json(), HasSubstr("Well on"));
}

TEST_F(IdentityTest, ASaveOfAnotherAccountIsOfferedAsSuchAndGoesUpOnlyOnceChosen)
{
    PlayAndUpload("Mine");
    const std::uint64_t player = Common().playerId;
    const std::string before = ServerCopy();
    // As when another player's save row is copied in, counters and all.
    Common().playerId = player + 1000;
    Common().name = "Theirs";
    RunSeconds(2);
    StartDevice();
    ASSERT_EQ(Common().playerId, player + 1000);

    const EventLog<ProfileConflictEvent> conflicts;
    AccountManager::Instance().Login({});
    RunUntil([&] { return !conflicts.events.empty(); });
    EXPECT_TRUE(conflicts.events.back().DevicesIsAnothers);
    RunSeconds(35);
    EXPECT_EQ(ServerCopy(), before);

    // Chosen, it goes on as this account's save, and the copy that it replaces is kept aside.
    StorageManager::Instance().ResolveProfileConfict(*conflicts.events.back().ServerProfile, false);
    RunSeconds(5);
    EXPECT_EQ(Common().playerId, player);
    EXPECT_THAT(ServerCopy(), HasSubstr("Theirs"));
    EXPECT_THAT(ReadFile(folder / "first" / "save.json.damaged-1").value_or(""), HasSubstr("Mine"));
}

TEST_F(IdentityTest, AStoredLoginThatNamesAnotherAccountIsSettledByTheServer)
{
    PlayAndUpload("Mine");
    const std::uint64_t player = Common().playerId;
    Preferences::SetString("LoginPlayerId", std::to_string(player + 1000));
    StartDevice();
    ASSERT_TRUE(LogIn());
    EXPECT_EQ(Common().playerId, player);
    EXPECT_EQ(Preferences::GetString("LoginPlayerId"), std::to_string(player));
    // The backup goes on.
    Common().name = "Later";
    RunSeconds(35);
    EXPECT_THAT(ServerCopy(), HasSubstr("Later"));
}

TEST_F(IdentityTest, AStoredLoginThatNamesNoAccountLetsNoSaveOfAnotherGoUpAsItsOwn)
{
    // Another player's save row copied in, beside a login whose account is lost or cannot be read.
    const std::function<void()> kDamage[] = {
        [] { Preferences::DeleteKey("LoginPlayerId"); },
        [] { Preferences::SetString("LoginPlayerId", "not a number"); },
    };
    for (const auto& damage : kDamage) {
        const std::string device = std::to_string(&damage - kDamage);
        StartDevice(device);
        PlayAndUpload("Mine");
        const std::uint64_t player = Common().playerId;
        const std::string before = ServerCopy();
        Common().playerId = player + 1000;
        Common().name = "Theirs";
        RunSeconds(2);
        damage();
        StartDevice(device);

        const EventLog<ProfileConflictEvent> conflicts;
        AccountManager::Instance().Login({});
        RunUntil([&] { return !conflicts.events.empty(); });
        EXPECT_TRUE(conflicts.events.back().DevicesIsAnothers);
        EXPECT_EQ(Preferences::GetString("LoginPlayerId"), std::to_string(player));
        RunSeconds(35);
        EXPECT_EQ(ServerCopy(), before);
    }
}

TEST_F(IdentityTest, ABackupThatStallsWhileOnlineIsToldOnce)
{
    PlayAndUpload("Mine");
    const EventLog<BackupStalledEvent> told;
    StopServer();
    Common().name = "Unsent";
    RunSeconds(150);
    EXPECT_TRUE(told.events.empty());
    RunSeconds(60);
    EXPECT_EQ(told.events.size(), 1u);
    RunSeconds(120);
    EXPECT_EQ(told.events.size(), 1u);

    StartServer();
    RunSeconds(40);
    EXPECT_THAT(ServerCopy(), HasSubstr("Unsent"));
}

TEST_F(IdentityTest, ASaveOfAnotherDeviceLeavesAValidDeviceIdAsItIs)
{
    PlayAndUpload("Mine");
    const std::string id = ReadFile(IdFile("first")).value_or("");
    Common().deviceId = "0123456789abcdef0123456789abcdef";
    RunSeconds(2);
    StartDevice();
    EXPECT_EQ(DeviceHelper::GetDeviceId(), id);
    EXPECT_EQ(ReadFile(IdFile("first")), id);
    EXPECT_EQ(Common().deviceId.Get(), id);
    EXPECT_FALSE(std::filesystem::exists(IdFile("first").string() + ".damaged-1"));
}

} // namespace
} // namespace lorimel
