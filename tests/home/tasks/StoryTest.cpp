/*
 * Plays story dialogs and home guides by tapping their windows, and checks which line shows, when
 * the exit callback comes and what is finished afterwards. The story tests count exits through
 * Start() and read the visible words from the two sides of the dialog. They edit the loaded tables
 * where a special chain of lines or a special trigger is needed, before the dialog starts. Time is
 * part of the rules: taps during an animation are ignored, so most taps follow a wait.
 */
#include "engine/render/Camera.h"
#include "engine/ui/graphics/Label.h"
#include "framework/assets/SceneObjectFactory.h"
#include "framework/routines/TimeSheduler.h"
#include "framework/util/CommonUtil.h"
#include "gamedata/tables/DataVisiter.h"
#include "gamedata/tables/GuideTables.h"
#include "gamedata/tables/StoryTables.h"
#include "home/HomeTest.h"
#include "home/tasks/guide/TutorialMask.h"
#include "home/tasks/guide/UIGuidePortraitController.h"
#include "home/tasks/story/StorySubSystem.h"
#include "ui/window/UIRoot.h"

namespace lorimel {
namespace {

constexpr int kFilm = 1000100;

/// Nell on the left, then Tobias on the right.
constexpr int kTwoLines = 1001006;

class Story : public HomeTest {
protected:
    static StorySubSystem& System() { return StorySubSystem::Instance(); }
    static UIWindow& Window() { return *UIManager::Instance().GetUIWindow("UIStory"); }
    static TableStory& Edit(int id) { return const_cast<TableStory&>(*DataVisiter::Instance().GetTableStory(id)); }

    /// Empty while that side has no box.
    static std::string Words(const std::string& side)
    {
        const auto label = Window().LabelAt("Dialog/BottomGroup/DialogGroup/" + side + "DialogGroup/DialogText");
        return label->Owner().ActiveInHierarchy() ? label->Text() : "";
    }

    void Start(int id)
    {
        System().StartDialog(id, [this] { ++exits; });
    }

    void Tap() { Click(Window().Child("Dialog/MaskButton")); }

    // Counts the calls of the callback handed over by Start(). A dialog that does not play makes
    // the call as well.
    int exits = 0;
};

TEST_F(Story, TakesTapsOnlyBetweenItsAnimationsAndPlaysOnce)
{
    Start(kTwoLines);
    // This tap falls into the opening animation and must be lost. Otherwise the second line would
    // be up a second later.
    Tap();
    RunSeconds(1);
    EXPECT_EQ(Words("Left"), Edit(kTwoLines).en);
    Tap();
    RunSeconds(1);
    EXPECT_EQ(Words("Left"), "");
    EXPECT_EQ(Words("Right"), Edit(kTwoLines + 1).en);

    // The story counts as over at this tap, but the callback waits for the closing animation. The
    // tap half a second later must not disturb that or bring a second exit.
    Tap();
    EXPECT_FALSE(System().IsShowing());
    RunSeconds(0.5f);
    Tap();
    EXPECT_EQ(exits, 0);
    RunSeconds(0.5f);
    EXPECT_EQ(exits, 1);

    // One dialog already played and two ids without a story. Each opens no window but still calls
    // back, so the count goes from 1 to 4.
    for (const int id : {kTwoLines, 0, -1})
        Start(id);
    EXPECT_EQ(exits, 4);
    EXPECT_FALSE(IsOpen("UIStory"));
    EXPECT_TRUE(CommonUtil::allowClickItem);
}

TEST_F(Story, ShowsEveryLineWhoeverFollowsWhomAndEndsAtAMissingOne)
{
    struct Line {
        int role;
        const char* look;
    };
    // The list covers the same speaker twice in a row with a new look, a change of speaker, and a
    // line with no look in the middle.
    const Line lines[] = {{1, "nell_happy"}, {1, "nell_laugh"}, {3, "imani_talk"}, {3, ""}, {3, "imani_talk"}};
    constexpr int kFirst = 1001001;
    for (int id = kFirst; const Line& line : lines) {
        TableStory& row = Edit(id++);
        row.role_id = line.role;
        row.look_id = line.look;
        // With the same position in each row, the words can be looked for on the left throughout.
        row.position = 1;
    }
    // No line has this id, so the chain must end here as it would at a proper last line.
    Edit(kFirst + 4).next_id = 999;

    Start(kFirst);
    for (int id = kFirst; const Line& line : lines) {
        RunSeconds(1.2f);
        // A line without a look shows no box, yet it still takes a tap of its own to get past it.
        EXPECT_EQ(Words("Left"), *line.look ? Edit(id).en : "") << id;
        Tap();
        ++id;
    }
    EXPECT_TRUE(RunUntil([&] { return exits == 1; }, 2));
}

TEST_F(Story, AGuideTiedToItsLastLineSpeaksAsItEnds)
{
    EnterClean(kParlour);
    auto& row = const_cast<TableGuide&>(
        *DataVisiter::Instance().GetTableGuide(static_cast<int>(GuideId::FirstClickGotoTinyGame)));
    // Together with the parameter below, this ties the guide to the second line of the dialog, the
    // one whose end also ends the story.
    row.trigger_type = 2;
    row.trigger_param = std::to_string(kTwoLines + 1);

    Start(kTwoLines);
    for (int tap = 0; tap < 2; ++tap) {
        RunSeconds(1);
        Tap();
    }
    // There is no wait after the last tap, so the guide has to be open as soon as the story stops
    // showing.
    EXPECT_FALSE(System().IsShowing());
    EXPECT_TRUE(IsOpen("UIGuidePortrait"));
    EXPECT_TRUE(GuideSubSystem::Instance().IsShowingGuide());
}

TEST_F(Story, TheFilmEndsByItselfAndGivesTheRoomBack)
{
    // A dialog plays once, so the record is emptied to keep the film from being passed over.
    Save().dialogData.finishedDialog.Clear();
    bool called = false;
    // Due after 3 seconds, which falls within the 7 that run while the film plays and the room is
    // hidden.
    TimeSheduler::Schedule(3, [&] { called = true; });
    Start(kFilm);
    RunSeconds(7);
    const auto skip = Window().Child<Button>("Movie/UIStoryMovie/Root/SkipButton");
    EXPECT_FALSE(SceneObjectFactory::GetDefaultRoot()->ActiveSelf());
    EXPECT_TRUE(called) << "hiding the room ends no delayed call";
    EXPECT_FALSE(skip->Interactable());
    // The SkipButton cannot be used until this click has taken effect, which is checked a second
    // later.
    Click(Window().Child("Movie/ContinueButton"));
    RunSeconds(1);
    EXPECT_TRUE(skip->Interactable());

    // Nothing is tapped from here on. The film has to end on its own and lead to the first spoken
    // line, with the room switched on again.
    EXPECT_TRUE(RunUntil([] { return !Words("Left").empty(); }));
    EXPECT_TRUE(SceneObjectFactory::GetDefaultRoot()->ActiveSelf());
}

using HomeGuides = HomeTest;

TEST_F(HomeGuides, OneWithASavePointIsFinishedOnlyOnceThatIs)
{
    GuideSubSystem& guides = GuideSubSystem::Instance();
    guides.ResetStorage();
    // An id that belongs to no guide counts as finished, even though the storage has just been
    // emptied.
    EXPECT_TRUE(guides.IsFinished(GuideId{777}));

    guides.SetFinished(GuideId::TaskThird);
    // TaskThird depends on TaskFrist as its save point, so being marked is not enough yet. Passing
    // false leaves the save point out of the question.
    EXPECT_FALSE(guides.IsFinished(GuideId::TaskThird));
    EXPECT_TRUE(guides.IsFinished(GuideId::TaskThird, false));
    guides.SetFinished(GuideId::TaskFrist);
    EXPECT_TRUE(guides.IsFinished(GuideId::TaskThird));
}

TEST_F(HomeGuides, OnlyTheHoleLetsTapsThroughAndHidingDoesNotFinish)
{
    EnterClean(kParlour);
    const Handle<SceneObject> target = HomeScreen().GameTaskRectTrans();
    EXPECT_FALSE(UIGuidePortraitController::TryShowGuide(target, GuideId::TaskFrist));
    // TryShowGuide returns whether the guide was really shown. The rest needs its window, so a
    // refusal stops the test here.
    ASSERT_TRUE(UIGuidePortraitController::TryShowGuide(target, GuideId::CatIcon));

    const Handle<UIWindow> window = UIManager::Instance().GetUIWindow("UIGuidePortrait");
    const TutorialMask& mask = *window->GetComponent<TutorialMask>();
    const Camera& camera = *UIRoot::Instance().mUICamera;
    // The distance is in the window's own units, above the middle of the hole. The point goes to
    // the world and then to the screen, because TakesHit expects a screen position.
    const auto takesHitAbove = [&](float units) {
        const Vec3 point = window->Owner().TransformPoint({mask.Center() + Vec2{0, units}, 0});
        return mask.TakesHit(camera.WorldToScreenPoint(point), camera);
    };
    EXPECT_FALSE(mask.TakesHit(camera.WorldToScreenPoint(target->Position()), camera));
    // A hit that the mask takes does not get through. At 115 units the point is still inside the
    // hole and at 125 outside, so the upper edge lies between the two.
    EXPECT_FALSE(takesHitAbove(115));
    EXPECT_TRUE(takesHitAbove(125));

    // Clicking the figure hides the guide without marking it finished, so it is still due another
    // time.
    Click(window->Child("UIGuideNPC"));
    EXPECT_FALSE(GuideSubSystem::Instance().IsShowingGuide());
    EXPECT_FALSE(GuideSubSystem::Instance().IsFinished(GuideId::CatIcon));
}

} // namespace
} // namespace lorimel
