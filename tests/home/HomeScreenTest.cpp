/*
 * Plays the home screen as a player would, through events, buttons and pointer, and checks the
 * room, the tasks and the stars afterwards. StartTask sets a known number of stars and starts a
 * task; the test then confirms, cancels or waits. Saving a choice, finishing its task and paying
 * for it happen together, some time after the action, so several tests look both before and after
 * that moment. Others cover taps on the room, the tour and the bubbles.
 */
#include "analytics/BIDecoration.h"
#include "engine/animation/clip/Animator.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/events/EventSystem.h"
#include "framework/events/EventBusManager.h"
#include "framework/util/CommonUtil.h"
#include "gamedata/family/DecoMusic.h"
#include "gamedata/family/Sound.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "home/HomeTest.h"
#include "home/screen/RoomTapArea.h"
#include "home/screen/bubbles/BubbleLayer.h"
#include "home/tasks/GameTaskSubSystem.h"
#include "sdk/online/bundles/FilePathTools.h"

namespace lorimel {
namespace {

constexpr int kCleaningTask = 100101;
constexpr int kSofaTask = 100104;
constexpr int kKitchenTask = 100401;
constexpr int kStars = 10;

class HomeScreenTest : public HomeTest {
protected:
    HomeScreenTest() : HomeTest(Network::OwnServer) {}

    /// As the task list does.
    void StartTask(int taskId, float seconds = 1)
    {
        // Every task starts from the same ten stars, so a paid one shows as nine and one that cost
        // nothing as ten.
        MUserInfoManager::Instance().SetGoodsCount(GoodId::Star, kStars);
        EventBusManager::Fire(EventManagerType::ShowUIDecorationMain, UIDecorationMainController::kTaskDisappear);
        EventBusManager::Fire(EventManagerType::SelectDecoration_DoTask,
                              *GameTaskSubSystem::Instance().GetTaskById(taskId));
        // By default this waits until the screen has settled; the cleaning test passes 0.9 to stop
        // just short of the payment.
        RunSeconds(seconds);
    }

    void ClickOnStrip(const std::string& path) { Click(HomeScreen().Child("SelectUI/SelectFurnituresGroup/" + path)); }
    static int Stars() { return MUserInfoManager::Instance().GetStars(); }

    static bool PlayButtonWorks()
    {
        // Both conditions are needed: the flag can permit clicks while the button is hidden or
        // covered, and a reachable button does nothing useful while clicks are locked.
        return CommonUtil::allowClickItem && EventSystem::FindTapPoint(*HomeScreen().MatchGameTrans());
    }

    void Drag(Vec2 from, Vec2 to)
    {
        Input::MovePointer(from);
        Input::PressPointer();
        // The pointer moves in steps with frames between them, so the game sees a drag and not a
        // jump. Going 200 to the left, it stands at 0, -60, -120 and -200 before the release.
        for (const float share : {0.0f, 0.3f, 0.6f, 1.0f}) {
            RunFrames(2);
            Input::MovePointer(Lerp(from, to, share));
        }
        RunFrames(2);
        Input::ReleasePointer();
        RunFrames(2);
    }
};

TEST_F(HomeScreenTest, CancellingAFirstChoiceBringsTheOldFurnitureBackAndCostsNothing)
{
    EnterClean(kParlour);
    StartTask(kSofaTask);
    // The old furniture disappears as soon as choosing begins, before anything is confirmed, so
    // cancelling has to bring it back.
    EXPECT_FALSE(TheRoom().GetRoomOldItem(kSofa)->ActiveInHierarchy());

    // The back key reports whether it had something to do: true here, as it cancels the choice,
    // and false further down, when no choice is open.
    EXPECT_TRUE(HomeScreen().OnBack());
    RunSeconds(1);
    EXPECT_TRUE(TheRoom().GetRoomOldItem(kSofa)->ActiveInHierarchy());
    EXPECT_FALSE(TheRoom().GetRoomNode(kSofa)->HasItem());
    EXPECT_EQ(Stars(), kStars);
    EXPECT_TRUE(PlayButtonWorks());
    EXPECT_FALSE(HomeScreen().OnBack()) << "the back key must not close the home screen";
}

TEST_F(HomeScreenTest, ConfirmingSavesTheLastStyleAndPaysForTheTask)
{
    EnterClean(kParlour);
    StartTask(kSofaTask);
    // Two styles are tried in turn and neither is saved by the click; after the confirmation the
    // last one, index 1, must be the one that is kept.
    ClickOnStrip("FurnituresLayout/FurnitureItem2");
    ClickOnStrip("FurnituresLayout/FurnitureItem1");
    EXPECT_FALSE(Levels().RoomInView().IsNodeDecoed(kSofa));

    ClickOnStrip("DecisionMakingGroup/ConfirmSelectButton");
    // Clicks are locked from the confirmation on, while the choice is still unsaved and unpaid.
    EXPECT_FALSE(CommonUtil::allowClickItem);
    EXPECT_EQ(BIDecoration::Info.itemDecisionTime, 3);
    // The style is kept with the task, so that a game cut off before it is done finds neither.
    EXPECT_FALSE(Levels().RoomInView().IsNodeDecoed(kSofa));
    EXPECT_FALSE(GameTaskSubSystem::Instance().isTaskDone(kSofaTask));
    RunSeconds(1);
    EXPECT_EQ(Levels().RoomInView().GetNodeFinishedIndex(kSofa), 1);
    EXPECT_TRUE(GameTaskSubSystem::Instance().isTaskDone(kSofaTask));
    EXPECT_EQ(Stars(), kStars - 1);
}

TEST_F(HomeScreenTest, CleaningARoomIsPaidForOneSecondAfterItBegins)
{
    // EnterClean would clean the room beforehand, so the room is opened and entered by hand here.
    Levels().OpenRoom(kParlour);
    ASSERT_TRUE(Levels().EnterRoomLevel(kParlour));
    RunSeconds(1);
    ASSERT_FALSE(Levels().RoomInView().IsCleaned());

    // Declared before the subscription that writes to it, so it is destroyed after it.
    std::vector<std::string> heard;
    const Subscription ear =
        DecoMusic::SoundPlayed().Subscribe([&](const std::string& name) { heard.push_back(name); });
    StartTask(kCleaningTask, 0.9f);
    EXPECT_EQ(std::ranges::count(heard, DecoMusic::GetAudioName(Sound::ShowHouse)), 0) << "that is the tour's";
    EXPECT_FALSE(Levels().RoomInView().IsCleaned()) << "it is kept with the task";
    EXPECT_FALSE(GameTaskSubSystem::Instance().isTaskDone(kCleaningTask));
    EXPECT_EQ(Stars(), kStars);

    // With the 0.9 seconds above this makes 1.1, so the payment at one second falls between the
    // two groups of checks.
    RunSeconds(0.2f);
    EXPECT_TRUE(Levels().RoomInView().IsCleaned());
    EXPECT_TRUE(GameTaskSubSystem::Instance().isTaskDone(kCleaningTask));
    EXPECT_EQ(Stars(), kStars - 1);
}

TEST_F(HomeScreenTest, ANextRoomThatIsOnlyAnnouncedCostsNothing)
{
    EnterClean(kTerrace);
    StartTask(kKitchenTask);
    ASSERT_TRUE(IsOpen("CommonDialogPanel"));
    UIManager::Instance().Back();
    // A payment or a change of room that came late would show within these three seconds.
    RunSeconds(3);
    EXPECT_EQ(Levels().GetCurrentRoomId(), kTerrace);
    EXPECT_EQ(Stars(), kStars);
    EXPECT_TRUE(PlayButtonWorks());
}

TEST_F(HomeScreenTest, ANextRoomWhoseDownloadIsGivenUpCostsNothing)
{
    EnterClean(kParlour);
    // Without this file the kitchen is incomplete and has to be downloaded. It must go before the
    // task starts, or there would be no notice to close.
    std::filesystem::remove(FilePathTools::GetBundleLoadPath("scene/room20002/items.ab"));
    StartTask(kKitchenTask);
    UIManager::Instance().CloseWindow("GameDownloadNoticePanel");
    RunSeconds(3);
    EXPECT_EQ(Levels().GetCurrentRoomId(), kParlour);
    EXPECT_FALSE(Levels().GetRoomLevel(kKitchen).IsOpen());
    EXPECT_EQ(Stars(), kStars);
    EXPECT_TRUE(PlayButtonWorks());
}

TEST_F(HomeScreenTest, ATapThatMeetsNothingInTheRoomCancelsTheChoiceAndOneOnFurnitureOpensIt)
{
    Levels().OpenRoom(kParlour);
    // The style is stored before the room is entered, so that a finished sofa stands there to be
    // tapped.
    Levels().FinishRoomNode(kParlour, kSofa, 1);
    EnterClean(kParlour);
    std::vector<std::string> clips;
    const Subscription ear =
        EventBusManager::Subscribe(EventManagerType::ShowUIDecorationMain, [&](const std::any& args) {
            // The event carries a std::any. The pointer form of any_cast gives null for another
            // type instead of throwing, so other arguments are passed over.
            if (const auto* clip = std::any_cast<std::string>(&args))
                clips.push_back(*clip);
        });
    const auto tap = [&](Vec2 at) {
        // Raises the tap event itself, so a point may lie far off the screen, where no pointer
        // could go.
        HomeScreen().Child<RoomTapArea>("RoomTapArea")->onTap.Raise(at);
        RunFrames();
    };

    // A thousand screen heights up, no furniture can be met.
    tap({Screen::Size().x / 2, Screen::Size().y * 1000});
    EXPECT_EQ(clips, std::vector<std::string>{UIDecorationMainController::kTaskAppear});
    EXPECT_TRUE(PlayButtonWorks());

    // Forgets the clip of the first tap, so that the last check speaks of the second tap alone.
    clips.clear();
    tap(TheRoom().GetRoomNodeScreenPos(kSofa));
    EXPECT_TRUE(HomeScreen().Child("SelectUI")->ActiveSelf());
    EXPECT_TRUE(clips.empty());
}

TEST_F(HomeScreenTest, TheTourPlaysUnderTheButtonsWhichStayLockedUntilItEnds)
{
    EnterClean(kParlour);
    Click(HomeScreen().Child("Bottom/MsgUI/BtnWatch"));
    RunSeconds(0.5f);
    // The two halves of PlayButtonWorks are checked apart here, because during the tour they
    // differ: the buttons can be reached, yet clicks are locked.
    EXPECT_FALSE(CommonUtil::allowClickItem);
    EXPECT_TRUE(EventSystem::FindTapPoint(*HomeScreen().MatchGameTrans())) << "the buttons stay in sight";
    EXPECT_NE(HomeScreen().GetComponent<Animator>()->CurrentState(), UIDecorationMainController::kDisappear);

    RunSeconds(20);
    EXPECT_TRUE(PlayButtonWorks());
}

TEST_F(HomeScreenTest, BubblesDriftApartAndAreConfirmedByDragging)
{
    EnterClean(kParlour);
    BubbleLayer& layer = HomeScreen().Bubbles();
    UIBubble2& sofa = layer.AddBubble(kSofa, [] {});
    UIBubble2& table = layer.AddBubble(kTable, [] {});
    // Puts the table's bubble 20 units beside the sofa's; 1.5 seconds later they must be at least
    // one bubble size apart.
    table.SetPosition(sofa.GetPosition(Space::Self) + Vec3{20, 0, 0}, Space::Self);
    RunSeconds(1.5f);
    EXPECT_GE(glm::distance(sofa.LayoutPosition(), table.LayoutPosition()), sofa.Size());

    std::vector<bool> results;
    layer.OpenBubbleOperationPanel(sofa.GetIconSprite(), *sofa.GetSceneObject(), {GoodId::Star, 1}, "Sofa",
                                   [&](bool dropped) { results.push_back(dropped); });
    RunFrames();
    const Handle<SceneObject> panel = HomeScreen().Child("BuildInteractableGoup");
    // Taken once and used for both drags, so the second one succeeds only if the icon is back in
    // its place after the first.
    const Vec2 icon = *EventSystem::ScreenPointOf(
        *panel->Require("BuildTouchInformationGroup/TouchPointOrigin/InformationGroup/TouchPointButton"));
    // This drag ends away from the target: it reports false and leaves the panel open for another
    // try. The next one ends on the target, reports true and closes it.
    Drag(icon, icon + Vec2{-200, 0});
    EXPECT_TRUE(panel->ActiveSelf());
    Drag(icon, *EventSystem::ScreenPointOf(*panel->Require("TargetFrame")));
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(results, (std::vector{false, true}));
}

} // namespace
} // namespace lorimel
