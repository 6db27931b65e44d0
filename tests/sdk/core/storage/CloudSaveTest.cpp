/*
 * Follows a save between the device and a real local server: timed uploads, lost or late answers,
 * and conflicts with a copy from another device. Three counters carry the logic: the version of
 * the local save, the last one the server confirmed (ACK) and the last one sent (SYN). A server
 * copy whose version matches neither of the last two is taken for another device's, and the login
 * waits until ResolveProfileConfict settles it. The fixture notes the events in order, keeps the
 * offered copy and remembers the answer to the login, and the tests compare these with the
 * counters and with what the server holds.
 */
#include "app/ServerLink.h"
#include "engine/core/Files.h"
#include "engine/host/Application.h"
#include "engine/http/Http.h"
#include "protocol/profile.pb.h"
#include "sdk/core/Utils.h"
#include "sdk/core/events/EventManager.h"
#include "sdk/core/events/SDKEvents.h"
#include "sdk/core/storage/SaveFixture.h"
#include "sdk/online/account/AccountManager.h"
#include "sdk/online/api/APIManager.h"
#include "support/Restorer.h"

#include <gmock/gmock.h>

namespace lorimel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A player with 100 coins, logged in to the real local server and in step with it.
class CloudSaveTest : public SaveFixture {
protected:
    // Starts the server before anything can log in, subscribes before the first login so that its
    // event is heard, and leaves the list of events empty for the test.
    void SetUp() override
    {
        SaveFixture::SetUp();
        link_.emplace();
        EventManager& bus = EventManager::Instance();
        listening_.Subscribe<ProfileCreatedEvent>(bus, [this](const auto&) { events.emplace_back("created"); });
        listening_.Subscribe<ProfileFetchedEvent>(bus, [this](const auto&) { events.emplace_back("fetched"); });
        listening_.Subscribe<ProfileReplacedEvent>(bus, [this](const auto&) { events.emplace_back("replaced"); });
        listening_.Subscribe<ProfileResolvedEvent>(
            bus, [this](const auto& event) { events.emplace_back(event.server ? "server won" : "local won"); });
        listening_.Subscribe<ProfileConflictEvent>(bus, [this](const auto& event) {
            events.emplace_back("conflict");
            // Shares ownership, so the copy can still be handed to ResolveProfileConfict long
            // after the event is gone.
            offered = event.ServerProfile;
        });

        // The device's facts arrive first, so that nothing but the test changes the save afterwards.
        Play(2);
        Goods().coin = 100;
        LogIn();
        ASSERT_EQ(answer, true);
        ASSERT_THAT(std::exchange(events, {}), ElementsAre("created"));
        ASSERT_EQ(Storage().RemoteVersionACK(), Storage().LocalVersion());
    }

    // Settling lets the requests under way finish, and the frame after it delivers their answers.
    // Doing both for each frame keeps the game's time in step with a server that runs in real
    // time.
    static void Play(float seconds = 0.5f)
    {
        for (int frames = RoundToInt(seconds / kFrameSeconds); frames > 0; --frames) {
            Http::Settle();
            RunFrames();
        }
    }

    static void PlayUntilTheNextUpload() { Play(Storage().RemoteInterval() + 1); }

    // An empty answer means that the callback has not been called, which is how a login held up by
    // a conflict differs from one that failed.
    StorageManager::Callback NoteAnswer()
    {
        answer.reset();
        return [this](bool succeeded) { answer = succeeded; };
    }

    // Clears the account first, so that a test can log in again in the same run.
    void LogIn()
    {
        AccountManager::Instance().Clear();
        AccountManager::Instance().Login(NoteAnswer());
        Play();
    }

    /// The server has stored the save when this returns, but its answer has not been heard.
    static void UploadWithoutHearingBack()
    {
        Storage().UploadProfile();
        ASSERT_GT(Http::InFlight(), 0u);
        Http::Settle();
    }

    // Asks with a version that no save here has, so that the server answers with its whole
    // profile. The callback writes to a local variable, so Play must deliver the reply before this
    // returns. Each call therefore also moves the game on by half a second.
    static proto::Profile ServerCopy()
    {
        constexpr std::uint64_t kNobodysVersion = 1'000'000;
        proto::Profile copy;
        proto::CGetProfile request;
        request.set_old_version(kNobodysVersion);
        APIManager::Instance().Send(request, {}, [&](ErrorCode, const std::string&, const proto::SGetProfile* reply) {
            ASSERT_TRUE(reply);
            copy = reply->profile();
        });
        Play();
        return copy;
    }

    // Names the server's current version as the old one, so that the upload counts as following on
    // from it. The new version may be lower than the current one, and the device under test learns
    // nothing of the change.
    static void AnotherDeviceUploads(std::uint64_t version, const std::string& json)
    {
        proto::CUpdateProfile request;
        request.set_old_version(ServerCopy().version());
        request.mutable_profile()->set_version(version);
        request.mutable_profile()->set_json(json);
        APIManager::Instance().Send(request);
        Play();
    }

    static constexpr char kRichSave[] =
        R"({"StorageCommon":{"playerId":1},"StorageDeco":{"aubrellCommonProtect":{"coin":900}}})";

    std::vector<std::string> events;
    std::shared_ptr<const proto::Profile> offered;
    std::optional<bool> answer;

private:
    std::optional<ServerLink> link_;
    Restorer listening_;
};

TEST_F(CloudSaveTest, ChangesAreUploadedOnTheTimerAndTheNextLoginIsInStep)
{
    Goods().coin = 150;
    // Twenty seconds are too short for the timer. The call to ServerCopy and the next ten bring it
    // past the interval, and the change goes up.
    Play(20);
    EXPECT_THAT(ServerCopy().json(), HasSubstr(R"("coin":100)"));
    Play(10);
    EXPECT_THAT(ServerCopy().json(), HasSubstr(R"("coin":150)"));
    const std::uint64_t version = ServerCopy().version();
    // The counters stand in the order local, ACK, SYN.
    EXPECT_EQ(Versions(), (Counters{version, version, version}));

    Restart();
    LogIn();
    EXPECT_EQ(answer, true);
    EXPECT_THAT(events, ElementsAre("fetched"));
}

TEST_F(CloudSaveTest, AnUploadWhoseAnswerWasLostIsNoConflict)
{
    Goods().coin = 150;
    const std::uint64_t sent = Storage().LocalVersion();
    UploadWithoutHearingBack();
    // Throws away the answer that was on its way. The server now holds the version sent, while ACK
    // still names the one before.
    Http::DropAll();
    Goods().coin = 160;
    Restart();
    ASSERT_LT(Storage().RemoteVersionACK(), sent);

    LogIn();
    EXPECT_EQ(answer, true);
    EXPECT_THAT(events, IsEmpty());
    // SYN matched the server's version, so the copy is known as our own and ACK catches up. The
    // change to 160 made after the upload keeps the local version one ahead, and is what the next
    // upload carries.
    EXPECT_EQ(Versions(), (Counters{sent + 1, sent, sent}));

    PlayUntilTheNextUpload();
    EXPECT_THAT(ServerCopy().json(), HasSubstr(R"("coin":160)"));
}

TEST_F(CloudSaveTest, AFetchOvertakenByOurOwnUploadIsNoConflict)
{
    // The fetch names the old version, and by the time it is refused the new one has been confirmed.
    Goods().coin = 150;
    const std::uint64_t sent = Storage().LocalVersion();
    UploadWithoutHearingBack();
    Storage().GetOrCreateProfile(NoteAnswer());
    // As if a later upload had gone astray, so that only ACK can match.
    Storage().SetRemoteVersionSYN(sent + 5);
    Play();

    EXPECT_EQ(answer, true);
    EXPECT_THAT(events, IsEmpty());
    // SYN is brought back from sent + 5 to the version that the server really has.
    EXPECT_EQ(Versions(), (Counters{sent, sent, sent}));
}

TEST_F(CloudSaveTest, AnotherDevicesSaveHoldsUpTheLoginUntilThePlayerTakesIt)
{
    AnotherDeviceUploads(500, kRichSave);
    // A local change as well, so that the two saves have truly parted.
    Goods().goods.Set("Rocket", 3);
    LogIn();
    // Passes the time of an upload to show that the conflict holds it back and is not announced
    // again.
    PlayUntilTheNextUpload();
    EXPECT_EQ(answer, std::nullopt);
    EXPECT_TRUE(Storage().InConflict());
    ASSERT_THAT(events, ElementsAre("conflict"));

    Storage().ResolveProfileConfict(*offered, true);
    EXPECT_EQ(answer, true);
    EXPECT_THAT(events, ElementsAre("conflict", "replaced", "server won"));
    EXPECT_FALSE(Storage().InConflict());

    // The restart reads the save from disk, so the checks below cover what was written and not
    // just what was in memory.
    Restart();
    EXPECT_EQ(Goods().coin, 900);
    EXPECT_TRUE(Goods().goods.Empty());
    EXPECT_EQ(Versions(), (Counters{500, 500, 500}));
}

TEST_F(CloudSaveTest, ATakenServerCopyIsOnDiskBeforeAnyoneHearsOfIt)
{
    AnotherDeviceUploads(500, kRichSave);
    LogIn();
    ASSERT_THAT(events, ElementsAre("conflict"));

    Restorer failing;
    failing.Subscribe<ProfileReplacedEvent>(EventManager::Instance(),
                                            [](const auto&) { throw std::runtime_error("a handler fails"); });
    // The handler's exception comes out of the call, so the checks below see the state exactly as
    // it was when the event was raised.
    EXPECT_THROW(Storage().ResolveProfileConfict(*offered, true), std::runtime_error);

    // What a game that died in the handler would find at its next start. Old records beside the new counters would
    // upload the old save over the server's.
    EXPECT_EQ(Utils::ReadFromLocal("StorageVersion"), "500");
    EXPECT_EQ(Utils::ReadFromLocal("RemoteStorageVersion"), "500");
    EXPECT_THAT(Utils::ReadFromLocal("StorageData"), HasSubstr(R"("coin":900)"));
}

TEST_F(CloudSaveTest, KeepingTheLocalSaveReplacesTheServersWhetherThatIsAheadOrBehind)
{
    for (const std::uint64_t theirs : {500, 2}) {
        AnotherDeviceUploads(theirs, kRichSave);
        // Gives the device something to upload, and it is this upload that runs into the other
        // copy.
        Goods().coin += 1;
        const std::uint64_t ours = Storage().LocalVersion();
        PlayUntilTheNextUpload();
        ASSERT_THAT(std::exchange(events, {}), ElementsAre("conflict"));
        EXPECT_EQ(ServerCopy().json(), kRichSave);

        Storage().ResolveProfileConfict(*offered, false);
        EXPECT_THAT(std::exchange(events, {}), ElementsAre("local won"));
        PlayUntilTheNextUpload();
        // The winning save must not have a lower version than the copy it replaces. Against 500 it
        // moves to 501; against 2 it is ahead already and keeps its own number.
        EXPECT_EQ(ServerCopy().version(), theirs == 500 ? 501 : ours);
        EXPECT_THAT(ServerCopy().json(), HasSubstr(fmt::format(R"("coin":{})", Goods().coin)));
    }
}

TEST_F(CloudSaveTest, AForcedCopyIsTakenWithoutAskingEvenAtOurOwnVersion)
{
    // With equal versions the copy would pass for one in step, so the force flag alone is what
    // gets it taken.
    AnotherDeviceUploads(Storage().RemoteVersionACK(), kRichSave);
    proto::Profile forced = ServerCopy();
    forced.set_force(true);
    Storage().OnServerProfileConfict(forced, NoteAnswer());

    EXPECT_EQ(answer, true);
    EXPECT_THAT(events, ElementsAre("replaced", "server won"));
    EXPECT_EQ(Goods().coin, 900);
}

TEST_F(CloudSaveTest, ALateConfirmationDoesNotVouchForASaveWipedMeanwhile)
{
    Goods().coin = 150;
    // The server has stored the save, but its confirmation is heard only in Play, after the wipe.
    // Were it believed, ACK would name a version that the fresh save never had.
    UploadWithoutHearingBack();
    Storage().ClearAll();
    Play();

    EXPECT_EQ(Storage().RemoteVersionACK(), 0u);
    // The late answer must still release the lock, or no further upload could start.
    EXPECT_FALSE(Storage().SyncLock());
}

TEST_F(CloudSaveTest, AnUnreadableServerCopyIsReplacedByTheSaveWithoutAsking)
{
    std::uint64_t version = 0;
    // A text cut short, a list where a map belongs, and a bare number instead of an object.
    for (const char* json :
         {"{\"StorageMain\":", R"({"StorageDeco":{"aubrellCommonProtect":{"coin":1,"goods":[]}}})", "7"}) {
        // Versions 500, 1000 and 1500 in turn, which the check at the end of the loop divides by
        // 500 to get the number of the file set aside.
        AnotherDeviceUploads(version += 500, json);
        LogIn();

        EXPECT_EQ(answer, true) << json;
        EXPECT_THAT(std::exchange(events, {}), ElementsAre("local won")) << json;
        EXPECT_EQ(Goods().coin, 100);
        EXPECT_THAT(ServerCopy().json(), HasSubstr(R"("coin":100)")) << json;
        // The copy that it replaced is kept whole, for whoever can read it.
        EXPECT_EQ(ReadFile(Application::DataFolder() / fmt::format("save.json.damaged-{}", version / 500)), json);
    }
}

TEST_F(CloudSaveTest, ADamagedSaveIsRecoveredFromTheServer)
{
    const std::uint64_t player = Common().playerId;
    const std::function<void()> kDamage[] = {
        [this] {
            Storage().SaveToLocal();
            // Cuts the enciphered text. 400 characters of Base64 carry 300 bytes, which is not a
            // whole number of 16-byte blocks.
            Preferences::SetString("StorageData", Preferences::GetString("StorageData").substr(0, 400));
            Restart();
        },
        [this] {
            Quit();
            // Here the whole preference file is lost, counters included. It is overwritten between
            // Quit and Start, so that the next start is what finds it.
            ASSERT_TRUE(WriteFile(folder / "phone/preferences.db", std::string(4096, '?')));
            Start("phone");
        },
    };
    for (const auto& damage : kDamage) {
        damage();
        // The game has started from defaults. Uploading those would destroy the good copy on the
        // server, so the login has to end in a conflict.
        ASSERT_EQ(Goods().coin, 0);
        LogIn();
        ASSERT_THAT(std::exchange(events, {}), testing::Contains("conflict"));

        Storage().ResolveProfileConfict(*offered, true);
        events.clear();
        EXPECT_EQ(answer, true);
        EXPECT_EQ(Goods().coin, 100);
        EXPECT_EQ(Common().playerId, player);
    }
}

} // namespace
} // namespace lorimel
