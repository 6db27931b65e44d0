/*
 * Drives the room map, the chapter album, the colour cards and the postcard through simulated
 * clicks and timed frames, then reads back the open windows, labels and current room. MapTest runs
 * against its own server, so that its helpers can look up a card on the open map and count the
 * download reports that have reached the server or still wait in the queue. The chapter window
 * tests need no such helpers. They put progress in place first and open the window afterwards,
 * because what it shows follows from that progress.
 */
#include "analytics/BIManager.h"
#include "engine/core/Files.h"
#include "engine/ui/graphics/LabelBase.h"
#include "framework/application/Game.h"
#include "framework/application/Main.h"
#include "framework/states/StateLoginMain.h"
#include "home/HomeTest.h"
#include "home/chapters/UIChapterColorRoomListItem.h"
#include "home/chapters/UIChapterSelectColorController.h"
#include "home/chapters/UIChapterSelectController.h"
#include "home/map/GameLevelSelectionMainController.h"
#include "home/map/RoomTaskStateItem.h"
#include "home/resources/AutoResDownloader.h"
#include "protocol/Wire.h"
#include "protocol/bi.pb.h"
#include "protocol/lorimel/lorimel_bi.pb.h"
#include "sdk/core/ConfigurationController.h"
#include "sdk/online/bundles/FilePathTools.h"
#include "server/LocalServer.h"

namespace lorimel {
namespace {

class MapTest : public HomeTest {
protected:
    MapTest() : HomeTest(Network::OwnServer) {}

    // The map window has to be open before this is called. The index counts RoomTaskStateItem
    // components in the order the search finds them, and at() throws when there are too few cards.
    static Handle<SceneObject> Card(int index, const std::string& part)
    {
        const auto map = UIManager::Instance().GetOpenedWindow<GameLevelSelectionMainController>();
        return map->Owner().GetComponentsInChildren<RoomTaskStateItem>().at(index)->Child("Background/" + part);
    }

    /// The reports of a room's download, sent or still queued.
    int DownloadReports(int roomId) const
    {
        // Events are gathered from both the batches sent and the local queue, so the count does
        // not depend on whether a flush has happened yet.
        std::vector<proto::BiEvent> events;
        for (const std::string& bytes : Server().AnalyticsBatches()) {
            const auto batch = proto::Parse<proto::CSendEvents>(bytes).value();
            events.insert(events.end(), batch.bi_events().begin(), batch.bi_events().end());
        }
        for (const auto& event : BIManager::Instance().EventQueue())
            events.push_back(*event);

        int reports = 0;
        for (const proto::BiEvent& event : events) {
            // The payload is parsed as a BiEventLorimel further down, which makes sense only once
            // the envelope names that type.
            if (event.payload_type() != "BiEventLorimel")
                continue;
            const auto game = proto::Parse<proto::BiEventLorimel>(event.payload()).value().game_event();
            if (game.game_event_type() == ToWire(bi::GameEventType::GameEventDownloadRoom) &&
                game.data1() == std::to_string(roomId))
                ++reports;
        }
        return reports;
    }
};

TEST_F(MapTest, ABrokenRoomIsOfferedForDownloadUntilThatSucceeds)
{
    // A file that exists but cannot be opened as a bundle makes the room broken, not merely
    // absent. Without it the refusal below would prove nothing, hence the ASSERT.
    ASSERT_TRUE(WriteFile(FilePathTools::GetBundleLoadPath("scene/room20001/model.ab"), "not a bundle"));
    EXPECT_FALSE(Levels().EnterRoomLevel(kParlour));
    RunSeconds(1);
    const Handle<SceneObject> download = Card(0, "StateGroup/DownloadState/DownloadButton");
    // The button has to vanish at the click itself, while the download may take a while. The extra
    // second at the end gives the card time to show the outcome, because the second call clicks
    // the same button and needs it back.
    const auto downloadAndWait = [&] {
        Click(download);
        EXPECT_FALSE(download->ActiveInHierarchy());
        EXPECT_TRUE(RunUntil([] { return !AutoResDownloader::Instance().IsDownloading(kParlour); }, 120));
        RunSeconds(1);
    };

    ConfigurationController& settings = ConfigurationController::Instance();
    // The working address is read before the settings change, so that it can be put back for the
    // second attempt.
    const std::string url = settings.ResServerURL();
    // Both fields get the same value, so it does not matter which of them is in force. The added
    // folder makes the first attempt fail.
    settings.Res_Server_URL_Release = settings.Res_Server_URL_Beta = url + "nowhere/";
    downloadAndWait();
    settings.Res_Server_URL_Release = settings.Res_Server_URL_Beta = url;
    downloadAndWait();
    // A second try after a failure fetches again, and is not reported again.
    EXPECT_EQ(DownloadReports(kParlour), 1);

    // After the successful attempt the card no longer offers the download, and its SelectButton
    // leads into the room.
    EXPECT_FALSE(download->ActiveInHierarchy());
    Click(Card(0, "MainGroup/SelectButton"));
    EXPECT_TRUE(RunUntil([] { return IsOpen("UIDecorationMain") && !IsOpen("GameLevelSelectionMain"); }));
}

TEST_F(MapTest, EachCardSaysHowFarItsRoomHasCome)
{
    // With the kitchen opened, card 0 stands for a completed room and card 1 for the one being
    // decorated, which is the order of the table below.
    Levels().OpenRoom(kKitchen);
    Main::Game().ChangeState(StateLoginMain::Instance());
    RunSeconds(1);
    const std::pair<const char*, const char*> kCards[] = {
        {"StateGroup/CompleteState/Background/CompleteText", "Completed"},
        {"StateGroup/ProcessingState/ProgressGroup/ProgressText", "decorating"},
    };
    for (int card = 0; card < 2; ++card) {
        const auto [label, text] = kCards[card];
        EXPECT_TRUE(Card(card, label)->ActiveInHierarchy()) << card;
        EXPECT_EQ(Card(card, label)->GetComponent<LabelBase>()->Text(), text);
        // The text of the lock is compared without asking whether it is visible, since neither of
        // these two cards is locked.
        EXPECT_EQ(Card(card, "StateGroup/LockState/Background/LockText")->GetComponent<LabelBase>()->Text(), "Locked");
    }
}

TEST_F(MapTest, ALockedRoomRattlesItsPadlockBrieflyAndThenSaysWhy)
{
    Main::Game().ChangeState(StateLoginMain::Instance());
    RunSeconds(1);
    const Handle<SceneObject> padlock = Card(1, "StateGroup/LockState/Background/LockImage");
    Click(Card(1, "MainGroup/SelectButton"));

    // A slight turn about every axis, that changes direction many times over.
    int turns = 0;
    // Holds the last angle about x that was clearly off zero. It starts at 0, so the first swing
    // gives a product of 0 and is not counted as a change of direction.
    float last = 0;
    for (int frame = 0; frame < 25; ++frame) {
        const Vec3 euler = padlock->LocalEuler();
        for (int axis = 0; axis < 3; ++axis) {
            // Folds the angle into the range from -180 to 180, so that a turn of 358 degrees
            // counts as -2 and passes the limit.
            const float degrees = std::remainder(euler[axis], 360.0f);
            EXPECT_LE(std::abs(degrees), 3.01f) << frame;
        }
        const float x = std::remainder(euler.x, 360.0f);
        // Two angles of opposite sign have a negative product: 2 followed by -1.5 gives -3, which
        // is one turn. Angles within 0.01 of zero are passed over, so a padlock at rest adds
        // nothing.
        if (std::abs(x) > 0.01f && x * last < 0)
            ++turns;
        if (std::abs(x) > 0.01f)
            last = x;
        // The dialog must hold back during these 25 frames. It has to be there 0.2 seconds after
        // them, with the padlock upright again.
        EXPECT_FALSE(IsOpen("CommonDialogPanel"));
        RunFrames();
    }
    EXPECT_GE(turns, 10);
    RunSeconds(0.2f);
    EXPECT_TRUE(IsOpen("CommonDialogPanel"));
    EXPECT_NEAR(std::remainder(padlock->LocalEuler().z, 360.0f), 0, 0.01f);
}

using ChapterWindowTest = HomeTest;

TEST_F(ChapterWindowTest, TheAlbumScrollsToASideCardAndEntersOnlyAnOpenRoom)
{
    Levels().OpenRoom(kBedroom);
    const auto album = UIManager::Instance().OpenWindow<UIChapterSelectController>();
    RunSeconds(1);
    EXPECT_EQ(album->CurrentChapterId(), 2);
    // The handle is taken while the bedroom is the current card, so that the same card can be
    // clicked after the album has scrolled away from it.
    const Handle<SceneObject> bedroom = album->CurrentRoomItem()->GetSceneObject();

    // The card at index 1 belongs to a room that is not open, so a click on it brings up the
    // dialog.
    album->ScrollToRoom(1);
    RunSeconds(1);
    Click(album->CurrentRoomItem()->GetSceneObject());
    ASSERT_TRUE(IsOpen("CommonDialogPanel"));
    UIManager::Instance().CloseWindow("CommonDialogPanel");

    // The bedroom is now a side card. This click must scroll it back to index 0 without entering,
    // which the room id of 0 further down confirms.
    Click(bedroom);
    RunSeconds(30);
    EXPECT_EQ(album->CurrentRoomIndex(), 0);
    EXPECT_TRUE(bedroom->Require("NoticeGroup")->ActiveSelf());
    UIRoomItem& card = *album->CurrentRoomItem();
    // Each call starts an animation and returns its length in seconds, so a zero here would mean
    // that the card has nothing to play.
    for (const float seconds :
         {card.PlaySliderAnimator(), card.PlayCompleteAnimator(), card.PlayUnlockAnimator(), card.PlayNewAnimator()})
        EXPECT_GT(seconds, 0);
    RunSeconds(2);

    EXPECT_EQ(Levels().CurrentInRoomId(), 0);
    // The same click on the same card enters this time, because the card is now the current one.
    Click(bedroom);
    EXPECT_EQ(Levels().CurrentInRoomId(), kBedroom);
}

TEST_F(ChapterWindowTest, TheCardsOpenTheNextChapterWhenAllRoomsAreFinishedAndEnterOnADoubleTap)
{
    // With both rooms of the first chapter finished, opening the window has to move on to chapter
    // 2 and select the bedroom, although nothing here opens that room directly.
    for (const int room : {kParlour, kKitchen}) {
        Levels().OpenRoom(room);
        Levels().GetRoomLevel(room).SetFinished(true);
    }
    const auto cards = UIManager::Instance().OpenWindow<UIChapterSelectColorController>();
    RunSeconds(1);
    EXPECT_EQ(cards->CurrentChapterId(), 2);
    EXPECT_EQ(cards->CurrentSelectRoomId(), kBedroom);

    // Keyed by room id, so that the clicks do not depend on the order of the items in the list.
    std::map<int, Handle<SceneObject>> thumbnails;
    for (const auto& item : cards->Owner().GetComponentsInChildren<UIChapterColorRoomListItem>())
        thumbnails[item->Level().GetID()] = item->OwnerHandle();
    // The terrace is not open yet, so even a second tap neither enters it nor switches on the
    // EnterButton.
    Click(thumbnails[kTerrace]);
    Click(thumbnails[kTerrace]);
    EXPECT_FALSE(cards->Child("Bottom/EnterButton")->ActiveSelf());

    // The first tap on an open room just selects it. The room id is still 0 after it, and the
    // second tap enters.
    Click(thumbnails[kBedroom]);
    EXPECT_TRUE(cards->Child("Bottom/EnterButton")->ActiveSelf());
    EXPECT_EQ(Levels().CurrentInRoomId(), 0);
    Click(thumbnails[kBedroom]);
    EXPECT_EQ(Levels().CurrentInRoomId(), kBedroom);
}

TEST_F(ChapterWindowTest, ThePostcardHidesTheHomeScreenUntilItIsClosed)
{
    EnterClean(kParlour);
    bool closedFirst = false;
    // Records whether the postcard is already gone at the moment it calls back. Had the callback
    // run before the close, closedFirst would stay false.
    const std::function<void()> done = [&] { closedFirst = !IsOpen("UIFinishedRoomSaveShare"); };
    const auto postcard = UIManager::Instance().OpenWindow("UIFinishedRoomSaveShare", {done});
    EXPECT_FALSE(HomeScreen().MatchGameTrans()->ActiveInHierarchy());
    Click(postcard->Child("Top/CloseButton"));
    EXPECT_TRUE(closedFirst);
    EXPECT_TRUE(HomeScreen().MatchGameTrans()->ActiveInHierarchy());
}

} // namespace
} // namespace lorimel
