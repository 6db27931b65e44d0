/*
 * Runs mail, support messages and bundle downloads against a local server, from the request to the
 * state the game ends up with. The fixture logs in first, and then each test sends requests and
 * plays frames through WaitFor until an answer or a state shows up. Callbacks write into locals of
 * the test, so most checks come after a successful wait. The download tests take a real bundle's
 * hash from the server's manifest and watch the order, the timing and the absence of reports.
 */
#include "gamedata/GameDataTest.h"

#include "app/ServerLink.h"
#include "engine/http/Http.h"
#include "framework/routines/RoutineManager.h"
#include "gamedata/online/ContactUsModel.h"
#include "gamedata/online/DownloadRecorder.h"
#include "gamedata/online/ServerCMD.h"
#include "gamedata/online/SingleResDownloader.h"
#include "protocol/mail.pb.h"
#include "protocol/user_complain.pb.h"
#include "screens/prompts/RedSpotSystem.h"
#include "sdk/core/events/EventManager.h"
#include "sdk/core/events/SDKEvents.h"
#include "sdk/core/storage/StorageManager.h"
#include "sdk/core/storage/records/StorageCommon.h"
#include "sdk/online/account/AccountManager.h"
#include "sdk/online/bundles/FilePathTools.h"
#include "sdk/online/bundles/VersionManager.h"
#include "sdk/online/download/DownloadInfo.h"
#include "server/LocalServer.h"

namespace lorimel {

namespace {

/// The same player, logged in to the local server.
class OnlineGlue : public GameDataTest {
protected:
    // The server link is a member and therefore exists before this body runs, so the login has
    // something to answer it.
    OnlineGlue()
    {
        systems_->AddSubSystem<RoutineManager>();
        systems_->AddSubSystem<DownloadRecorder>();
        systems_->AddSubSystem<EmailSubSystem>();
        systems_->AddSubSystem<RedSpotSystem>();

        bool loggedIn = false;
        AccountManager::Instance().Init();
        AccountManager::Instance().Login([&loggedIn](bool succeeded) { loggedIn = succeeded; });
        // A constructor cannot use the ASSERT macros, which return from the function, so a failed
        // login is recorded and the test still runs.
        EXPECT_TRUE(WaitFor([&] { return loggedIn; }));
    }

    // Alternates between settling HTTP work and playing one frame, since answers need both to get
    // through. The frame limit turns a lost answer into a failed test instead of a hang.
    bool WaitFor(const std::function<bool()>& done)
    {
        constexpr int kMostFrames = 3600;
        for (int frame = 0; frame < kMostFrames && !done(); ++frame) {
            Http::Settle();
            Pass(kFrameSeconds);
        }
        // Asked once more, so that a condition met in the very last frame still counts. The
        // condition therefore has to bear repeated calls.
        return done();
    }

    static StorageCommon& Common() { return *StorageManager::Instance().GetStorage<StorageCommon>(); }

    /// The tables' bundle, as the server's manifest has it.
    LevelResVisiter::FileInfo TablesBundle()
    {
        bool loaded = false;
        // The remote version is read below, so the manifest must have arrived first.
        VersionManager::Instance().LoadVersionFile([&loaded](bool succeeded) { loaded = succeeded; });
        EXPECT_TRUE(WaitFor([&] { return loaded; }));
        const std::string md5 = VersionManager::Instance().GetRemoteVersion()->GetAssetBundleHash("Data", "configs.ab");
        return {"configs.ab", md5, "Data"};
    }

    // Destroyed before the base class closes the game, as members of the derived class go first.
    ServerLink link_;
};

TEST_F(OnlineGlue, MailArrivesAndCanBeMarkedRead)
{
    proto::Mail mail;
    mail.set_mail_id("welcome");
    mail.set_player_id(Common().playerId);
    // Posted for the logged-in player before the list is requested, so that the first answer
    // already holds it.
    link_.Server()->PostMail(mail);

    EmailSubSystem& box = EmailSubSystem::Instance();
    ServerCMD::GetEmailList();
    ASSERT_TRUE(WaitFor([&] { return box.DicMail().contains("welcome"); }));

    // An unknown id is ignored and leaves the other mail as it was: it stays SENT until its own id
    // is given, and then becomes CLAIMED.
    box.SetMailReaded("unknown");
    EXPECT_EQ(box.DicMail().at("welcome")->mail_status(), proto::Mail::SENT);
    box.SetMailReaded("welcome");
    EXPECT_EQ(box.DicMail().at("welcome")->mail_status(), proto::Mail::CLAIMED);
}

TEST_F(OnlineGlue, ASupportMessageComesBackInTheConversation)
{
    ContactUsModel& support = ContactUsModel::Instance();
    // One counter serves both requests, so the waits below look for 1 after sending and 2 after
    // listing.
    int answers = 0;
    const auto count = [&answers] { ++answers; };
    const auto fail = [] { ADD_FAILURE(); };

    support.SenMyMessage("The sofa is upside down", count, fail);
    ASSERT_TRUE(WaitFor([&] { return answers == 1; }));
    support.GetMessageList(count, fail);
    ASSERT_TRUE(WaitFor([&] { return answers == 2; }));

    ASSERT_GE(support.MessageList().messages_size(), 1);
    EXPECT_EQ(support.MessageList().messages(0).message(), "The sofa is upside down");
    EXPECT_EQ(support.TempSendMessage().player_id(), Common().playerId.Get());
}

// Both requests start before a frame is played, so they overlap. The answers may come in either
// order, but each has to reach the callback it was given.
TEST_F(OnlineGlue, TwoSupportRequestsInFlightAnswerTheirOwnCallbacks)
{
    ContactUsModel& support = ContactUsModel::Instance();
    std::vector<std::string> answers;
    const auto fail = [] { ADD_FAILURE(); };
    support.GetMessageList([&answers] { answers.emplace_back("listed"); }, fail);
    support.SenMyMessage("The lamp flickers", [&answers] { answers.emplace_back("sent"); }, fail);
    ASSERT_TRUE(WaitFor([&] { return answers.size() == 2; }));
    EXPECT_THAT(answers, testing::UnorderedElementsAre("listed", "sent"));
}

// The missing file is queued first and fails, so it moves behind configs.ab. The reports then read
// configs.ab with success and missing.ab with failure, one each.
TEST_F(OnlineGlue, AFailingFileGoesToTheBackAndIsReportedOnce)
{
    SingleResDownloader downloader;
    // An empty queue counts as complete, the same value that a finished one has.
    EXPECT_EQ(downloader.GetProcess(), 1);
    const LevelResVisiter::FileInfo tables = TablesBundle();
    downloader.AddDownloadRes({"missing.ab", "0123", "Data"});
    downloader.AddDownloadRes(tables);
    EXPECT_EQ(downloader.GetProcess(), 0);

    std::vector<std::pair<std::string, bool>> reports;
    downloader.StartWork(
        [&](const DownloadInfo& file) { reports.emplace_back(file.fileName, file.result == DownloadResult::Success); });
    // A file given up on counts as done too; otherwise the progress would never reach 1.
    ASSERT_TRUE(WaitFor([&] { return downloader.GetProcess() == 1; }));
    EXPECT_THAT(reports, testing::ElementsAre(testing::Pair("configs.ab", true), testing::Pair("missing.ab", false)));
}

TEST_F(OnlineGlue, TheOwnerHearsOfAFileOnlyOnceTheManifestOnTheDiskListsIt)
{
    const std::filesystem::path manifest =
        std::filesystem::path{FilePathTools::PersistentFolderPathPlatform()} / VersionManager::kVersionFileName;
    const LevelResVisiter::FileInfo tables = TablesBundle();
    // With the old manifest gone, whatever the callback reads was written during this download.
    std::filesystem::remove(manifest);
    SingleResDownloader downloader;
    downloader.AddDownloadRes(tables);
    // Stays empty until the callback runs. A manifest that cannot be read becomes an empty text,
    // so the hash check fails rather than the wait.
    std::optional<std::string> written;
    downloader.StartWork([&](const DownloadInfo& file) {
        EXPECT_EQ(file.result, DownloadResult::Success);
        written = ReadFile(manifest).value_or("");
    });
    ASSERT_TRUE(WaitFor([&] { return written.has_value(); }));
    EXPECT_THAT(*written, testing::HasSubstr(tables.md5));
}

TEST_F(OnlineGlue, ADownloadOutlivesItsDownloaderUnreported)
{
    const LevelResVisiter::FileInfo tables = TablesBundle();
    int finished = 0;
    Restorer listening;
    // The global event shows that the transfer ended, now that the downloader is no longer there
    // to report it.
    listening.Subscribe<DownloadFileEvent>(
        EventManager::Instance(), [&finished](const DownloadFileEvent& event) { finished += event.stage == "finish"; });
    {
        // The downloader is destroyed right after starting, before any frame has run. Its callback
        // must not be called from then on.
        SingleResDownloader downloader;
        downloader.AddDownloadRes(tables);
        downloader.StartWork([](const DownloadInfo&) { ADD_FAILURE(); });
    }

    EXPECT_TRUE(WaitFor([&] { return finished == 1; }));
    // One more second of frames gives a late report the chance to show itself as a failure.
    Pass(1);
}

} // namespace

} // namespace lorimel
