/*
 * Feeds finished levels to the prompt subsystem, asks the pop-up manager for the next prompt, and
 * reads the outcome from the window that opens. Later tests click through the rating and page
 * windows and check links, coins, reported events and whether the question counts as finished. The
 * queue, the save, the clock and the event queue are shared by the steps of a test, so their order
 * matters: a prompt left in the queue would turn up in a later step.
 */
#include "analytics/BIGameEvent.h"
#include "analytics/BIManager.h"
#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "engine/http/Reachability.h"
#include "engine/ui/graphics/LabelBase.h"
#include "engine/ui/widgets/Button.h"
#include "framework/systems/StorageSubSystem.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "home/tasks/guide/GuideSubSystem.h"
#include "platform/Links.h"
#include "protocol/Wire.h"
#include "protocol/bi.pb.h"
#include "protocol/lorimel/lorimel_bi.pb.h"
#include "screens/UIInterface.h"
#include "screens/prompts/RedSpotSystem.h"
#include "screens/prompts/UIPopupBase.h"
#include "screens/prompts/UIPopupManager.h"
#include "sdk/core/storage/records/StorageDeco.h"
#include "sdk/core/storage/records/StorageMain.h"
#include "support/GameTest.h"
#include "support/Restorer.h"
#include "ui/window/UIManager.h"

#include <gmock/gmock.h>

namespace lorimel {
namespace {

using PopupType = PopupSubSystem::PopupType;

constexpr char kRatePanel[] = "GameRateUsPanel";
constexpr char kPictureBox[] = "UIMsgBoxWithTexture";

/// The table has the rating at 30 levels or 25 a day, the account at 45 or 30, and the page at 70 or 35.
class PromptQueueTest : public GameTest {
protected:
    /// What entering a room brings up; empty for nothing.
    std::string NextPrompt()
    {
        // The request alone is not enough: the two frames give the window time to open before it
        // is looked for.
        UIPopupManager::Instance().TryPopup();
        RunFrames(2);
        for (const char* window : {kRatePanel, kPictureBox}) {
            // Closing doubles as the probe, since it succeeds for a window that is open. It also
            // clears the screen, so the next call starts with no prompt in the way.
            if (UIManager::Instance().CloseWindow(window, true))
                return window;
        }
        return "";
    }

    std::string PromptAfter(int levels, int levelsToday)
    {
        // Queues what these counts make due and then takes one prompt, so anything further stays
        // queued for the next call.
        PopupSubSystem::Instance().OnWordLevelFinished(levels, levelsToday);
        return NextPrompt();
    }
};

TEST_F(PromptQueueTest, APromptIsDueAtItsLevelAndAfterThatOnALongDay)
{
    // The cases run in order on one queue. At 29 levels a day of 25 brings nothing, as the
    // rating's level has not been reached; at 31 the same day brings it. The next win, the 26th of
    // the day, brings nothing again.
    const struct {
        int levels;
        int today;
        const char* prompt;
    } kCases[] = {
        {29, 1, ""},          {30, 1, kRatePanel}, {31, 1, ""}, {29, 25, ""},
        {31, 25, kRatePanel}, {32, 26, ""},        {70, 1, ""}, // The page is only for players who have bound their
                                                                // account.
    };
    for (const auto& [levels, today, prompt] : kCases)
        EXPECT_EQ(PromptAfter(levels, today), prompt) << levels << " levels, " << today << " today";

    PopupSubSystem::Instance().Finished(PopupType::RateUs);
    // Thirty levels and 25 today meet both of the rating's rules at once, yet a finished prompt
    // stays away.
    EXPECT_EQ(PromptAfter(30, 25), "");
}

TEST_F(PromptQueueTest, AQueuedPromptIsLoggedByTheNameOfItsKindAndTheRequestForItByItsState)
{
    Restorer restore;
    restore.Set(Application::IsDevelopment, Application::SetDevelopment, true);
    std::vector<std::string> lines;
    const Log::Handler before = Log::SetHandler([&](LogLevel, std::string_view line) {
        if (line.find("UIPopupManager.") != std::string_view::npos)
            lines.emplace_back(line);
    });
    // Finishing the level writes the first line, the enqueueing, and TryPopup writes the second,
    // so the two are expected in that order.
    PopupSubSystem::Instance().OnWordLevelFinished(30, 1);
    UIPopupManager::Instance().TryPopup();
    // Put back before ASSERT_EQ can leave the test, because the handler refers to the local
    // vector.
    Log::SetHandler(before);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_THAT(lines[0], testing::HasSubstr("UIPopupManager.Enqueue, data( type:RateUs, level:"));
    EXPECT_THAT(lines[1], testing::EndsWith("UIPopupManager.PopupNext, and poping become True"));
}

TEST_F(PromptQueueTest, PromptsWaitForAGuideAndComeOneAtATimeByPriority)
{
    // Level 45 queues the account prompt, and then the 25th win of the day queues the rating. The
    // rating is expected first although it came second, so priority decides and not arrival.
    PopupSubSystem::Instance().OnWordLevelFinished(45, 1);
    PopupSubSystem::Instance().OnWordLevelFinished(46, 25);

    GuideSubSystem::Instance().SetShowingGuide(GuideId::HomeCoin);
    // The guide holds the prompts back without dropping them: both still come once it is cleared.
    EXPECT_EQ(NextPrompt(), "");
    GuideSubSystem::Instance().ClearShowingGuide();
    EXPECT_EQ(NextPrompt(), kRatePanel);
    EXPECT_EQ(NextPrompt(), kPictureBox);
    EXPECT_EQ(NextPrompt(), "");
}

TEST_F(PromptQueueTest, AReminderThatWasShownRestsForADay)
{
    EXPECT_EQ(PromptAfter(45, 1), kPictureBox);
    // The second step falls 23.9 hours after the prompt was shown and the third 24.1 hours after
    // it. Both use 50 levels and 30 today, which meets the account's daily rule, so the time
    // passed makes the difference.
    TheClock().Advance(23.9 * 3600);
    EXPECT_EQ(PromptAfter(50, 30), "");
    TheClock().Advance(0.2 * 3600);
    EXPECT_EQ(PromptAfter(50, 30), kPictureBox);
}

TEST_F(PromptQueueTest, TheDaysCountStartsAnewEachDay)
{
    const auto win = [](int levels) {
        while (levels-- > 0)
            PopupSubSystem::Instance().OnLevelFinished();
    };
    // Level 40 is past the rating's 30 and short of the account's 45, so of the two prompts the
    // rating alone can become due, through the day's count.
    MUserInfoManager::Instance().SetLevel(40);
    win(24);
    TheClock().Advance(24 * 3600);
    // If the count ran on, these wins would bring it to 48 and pass 25 on the way. It starts anew,
    // so the prompt waits for the 25th win of the second day.
    win(24);
    EXPECT_EQ(NextPrompt(), "");
    win(1);
    EXPECT_EQ(NextPrompt(), kRatePanel);

    // The device keeps the count; the save's fields of those names stay as the save brought them.
    const StorageOldCommonData& save = StorageSubSystem::Instance().mStorageDeco().commonData;
    EXPECT_FALSE(save.lastCompleteMatchDay.IsSet());
    EXPECT_EQ(save.todayCompleteLevelNumber, 0);
}

TEST_F(PromptQueueTest, LikingThePageOpensItAndPaysOnce)
{
    UIInterface::Instance().ShowLikeUsUI(true);
    UIManager::Instance().GetUIWindow(kPictureBox)->Child<Button>("ButtonGroup/ConfirmButton")->Click();
    RunSeconds(5);

    EXPECT_EQ(Links::Opened().size(), 1u);
    // The balance after a single payment; paying twice would overshoot it.
    EXPECT_EQ(MUserInfoManager::Instance().GetCoins(), 300);
    EXPECT_TRUE(PopupSubSystem::Instance().HasFinished(PopupType::LikeUs));
}

TEST_F(PromptQueueTest, ARatingEndsTheQuestionUnlessSupportCannotBeReached)
{
    const struct {
        int stars;
        bool online;
        bool finished;
        const char* opened;
    } kCases[] = {
        {5, false, true, ""},
        {3, true, true, "GameContactUsPanel"},
        {1, false, false, "CommonDialogPanel"},
    };
    Restorer restore;
    // Keeps the present reachability so that each case below can assume its own and UndoAll can
    // bring it back.
    restore.Keep(Reachability::IsReachable, Reachability::Assume);
    const std::size_t linksBefore = Links::Opened().size();
    for (const auto& [stars, online, finished, opened] : kCases) {
        // Cleared for each case, or the finished rating of an earlier case would still count in
        // the last one, which expects it unfinished.
        StorageSubSystem::Instance().mStorageMain().commonData.rateUs = false;
        Reachability::Assume(online);
        UIInterface::Instance().ShowRateUsUI(false);
        // The buttons count from zero, so five stars is StarButton4 and one star is StarButton0.
        const std::string star = fmt::format("BaseBoard/StartsBackgroundGroup/StarButton{}", stars - 1);
        UIManager::Instance().GetUIWindow(kRatePanel)->Child<Button>(star)->Click();
        RunSeconds(1);

        EXPECT_EQ(PopupSubSystem::Instance().HasFinished(PopupType::RateUs), finished) << stars << " stars";
        EXPECT_FALSE(UIManager::Instance().GetUIWindow(kRatePanel)) << stars << " stars";
        // Tests the first character, so the case with an empty name is skipped. Closing the window
        // both proves that it had opened and clears it away for the next case.
        if (*opened)
            EXPECT_TRUE(UIManager::Instance().CloseWindow(opened, true)) << stars << " stars";
    }
    restore.UndoAll();
    // Only five stars lead to the store.
    EXPECT_EQ(Links::Opened().size(), linksBefore + 1);
}

TEST_F(PromptQueueTest, FiveStarsAreReportedBeforeTheRatingWindowCloses)
{
    UIInterface::Instance().ShowRateUsUI(false);
    const Handle<UIWindow> panel = UIManager::Instance().GetUIWindow(kRatePanel);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->Child<LabelBase>("BaseBoard/TitleText")->Text(), "RATE US");

    // Events queued up to here, such as those from opening the window, are left out by starting at
    // this index. That holds as long as nothing is taken from the front of the queue meanwhile.
    const std::size_t before = BIManager::Instance().EventQueue().size();
    panel->Child<Button>("BaseBoard/StartsBackgroundGroup/StarButton4")->Click();
    // No frame runs after the click, so the window has to close within the click itself.
    EXPECT_FALSE(UIManager::Instance().GetUIWindow(kRatePanel));

    std::vector<int> heard;
    const auto& queue = BIManager::Instance().EventQueue();
    for (std::size_t i = before; i < queue.size(); ++i) {
        // The queue also carries other kinds of payload, which must not be parsed as this one.
        if (queue[i]->payload_type() == "BiEventLorimel")
            heard.push_back(proto::Parse<proto::BiEventLorimel>(queue[i]->payload())->game_event().game_event_type());
    }
    EXPECT_EQ(heard, (std::vector<int>{ToWire(bi::GameEventType::GameEventRateUs5),
                                       ToWire(bi::GameEventType::GameEventRateUsClose)}));
}

/// The least window that serves the queue.
struct PromptWindow final : UIPopupBase {
    void MarkAutoPopup(bool) override {}
    // Keeps the priority so that the test can see that SetPopupInfo passed the data on.
    void OnPopupInfo(const UIPopupManager::PopupData& data) override { heard = data.priority; }
    using UIPopupBase::OnCloseWindow;

    int heard = 0;
};

TEST_F(PromptQueueTest, APromptWindowTellsItsOpenerEachTimeItCloses)
{
    const Handle<PromptWindow> window = SceneObject::Create("Prompt")->AddComponent<PromptWindow>();
    int closed = 0;
    window->SetPopupInfo({.type = PopupType::RateUs, .priority = 7}, [&] { ++closed; });
    // The callback is not used up by the first close, and it runs whichever flag the close is
    // given: two closes, two calls.
    window->OnCloseWindow(false);
    window->OnCloseWindow(true);
    EXPECT_EQ(window->heard, 7);
    EXPECT_EQ(closed, 2);
}

TEST_F(PromptQueueTest, TheMailDotIsOnWhileAnyMailIsUnread)
{
    std::vector<bool> heard;
    RedSpotSystem& dots = RedSpotSystem::Instance();
    // Held in a variable so that the subscription lasts for the test. It is declared after the
    // list it writes to, and so is destroyed before it.
    const Subscription listening = dots.DlgtHasRedSpotEmail.Subscribe([&](bool on) { heard.push_back(on); });
    StorageSubSystem::Instance().mStorageMain().mailData.mailState.Set("read", 1);

    // "read" has a state in the save and "new" has none, so one unread mail among two turns the
    // dot on; the second call leaves just the read one and turns it off.
    dots.SetEmailRedSpot({{"read", nullptr}, {"new", nullptr}});
    dots.SetEmailRedSpot({{"read", nullptr}});
    EXPECT_EQ(heard, (std::vector{true, false}));
}

} // namespace
} // namespace lorimel
