/*
 * Opens the windows around a level one by one and checks what they show, what their buttons and
 * the back key do, and which state they leave in the session, the player's goods and the popup
 * builder. Most tests start a small board first, because the panels read the running level. Time
 * matters in many of them: windows ignore early taps, count up or leave by themselves, so the
 * seconds that are run are part of the check. Managers are shared, so cases set their goods and
 * lives anew and clear windows between rounds.
 */
#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/LinearLayout.h"
#include "engine/ui/widgets/Button.h"
#include "framework/events/EventBusManager.h"
#include "framework/shell/GameBase.h"
#include "framework/util/CommonUtil.h"
#include "gamedata/lives/MLife.h"
#include "gamedata/tables/StoreManager.h"
#include "liveops/pass/OneTimePassMgr.h"
#include "match/board/scene/Content.h"
#include "match/flow/BoosterUnlocks.h"
#include "match/flow/LevelHelper.h"
#include "match/flow/LevelScreenTest.h"
#include "match/flow/boosters/BarBooster.h"
#include "match/flow/hud/MatchLeftController.h"
#include "match/flow/panels/GameStartPanelController.h"
#include "match/flow/panels/GameTargetPanelController.h"
#include "match/flow/panels/GoalItem.h"
#include "support/Restorer.h"
#include "ui/popup/CommonPanelData.h"
#include "ui/popup/PopWindowBuilder.h"

namespace lorimel {

namespace {

using Panels = LevelScreenTest;

// The play button of GameStartPanel, whose opening value 1 asks for a retry inside a level.
constexpr char kPlayButton[] = "content1/BottomGroup/PlayButton/GreenImage";

TEST_F(Panels, ARetryAskedForInALevelIsForgottenAtHome)
{
    Start("R R G G");
    // Without a life the tap cannot start the level, and the builder remembers to open the retry
    // panel again.
    User().SetGoodsCount(GoodId::Energy, 0);
    Click(Open("GameStartPanel", {1}), kPlayButton);
    PopWindowBuilder& popups = PopWindowBuilder::Instance();
    ASSERT_TRUE(popups.needReOpenRetryPanel);

    GameBase::Instance().SwitchScene(GameBase::Scenes::Home, false);
    ASSERT_TRUE(RunUntil(GameBase::InHome));
    // Being home is reported before the reminder has to be gone, so two more frames are allowed
    // for it.
    RunFrames(2);
    EXPECT_FALSE(popups.needReOpenRetryPanel);
}

TEST_F(Panels, OnlyTheFreeCoinsOfferCallsTheHomeScreenBackFromALevel)
{
    Start("R R G G");
    const struct {
        PopName window;
        const char* name;
        bool callsBack;
    } kCases[] = {
        {PopName::GameFreeCoinsPanel, "GameFreeCoinsPanel", true},
        {PopName::GameFreeEnergyPanel, "GameFreeEnergyPanel", false},
    };
    for (const auto& [window, name, callsBack] : kCases) {
        SCOPED_TRACE(name);
        PopWindowBuilder::Instance().Pop(window, {CommonPanelData{}});
        RunSeconds(1.5f);
        ASSERT_TRUE(Window(name));
        // Set to false first, so that a true after the close can only come from closing the
        // window.
        CommonUtil::allowClickItem = false;
        int heard = 0;
        const Subscription ear =
            EventBusManager::Subscribe(EventManagerType::ShowUIDecorationMain, [&](const std::any&) { ++heard; });
        Click(Window(name), "BaseBoard/CloseButton");
        RunSeconds(1);
        EXPECT_FALSE(Window(name));
        // The room's items are to take taps when the player is home again.
        EXPECT_EQ(CommonUtil::allowClickItem, callsBack);
        EXPECT_EQ(heard > 0, callsBack);
    }
}

TEST_F(Panels, TheFailPanelTakesNeitherAHastyTapNorCoinsThatAreNotThere)
{
    constexpr char kBuyButton[] = "ButtonLayoutGroup/BuyItemButton/GreenImage";
    Start("R R G G");
    User().SetGoodsCount(GoodId::Coin, 100);
    const Handle<UIWindow> panel = Open("GameFailPanel", {0});
    // The panel has only just opened, so this tap is ignored and the 100 coins stay.
    Click(panel, kBuyButton);
    EXPECT_EQ(User().GetCoins(), 100);

    RunSeconds(1);
    // By now taps count, so it is the 99 coins that stop the purchase. The session goes on waiting
    // for an answer, which the back key then gives as UnUse.
    User().SetGoodsCount(GoodId::Coin, 99);
    Click(panel, kBuyButton);
    EXPECT_EQ(User().GetCoins(), 99);
    EXPECT_EQ(Session().selectMoveBoosterResult, SessionInfo::SelectMoveBooster::Wait);

    panel->OnBack();
    EXPECT_EQ(Session().selectMoveBoosterResult, SessionInfo::SelectMoveBooster::UnUse);
    EXPECT_FALSE(PopWindowBuilder::Instance().needReOpenRetryPanel);
}

TEST_F(Panels, ABoughtBoosterIsPickedAtOnceAndPlacedAgainAfterARestart)
{
    Start("R R G G");
    const Handle<UIWindow> retry = Open("GameStartPanel", {1});
    // The event does not add the goods itself here, so they are set by hand. It picks the bomb on
    // the open panel, and Play then uses one: 3 - 1 = 2.
    User().SetGoodsCount(GoodId::Bomb, 3);
    EventBusManager::Fire(EventManagerType::BuyBoosterSuccess, static_cast<int>(GoodId::Bomb));
    Click(retry, kPlayButton);
    WaitForTurn();
    ASSERT_EQ(User().GetGoodsCount(GoodId::Bomb), 2);

    const int lives = User().GetEnergys();
    // The back key on this panel goes on with the restart. The bomb is placed a second time, but
    // neither another bomb nor a life is taken for it.
    Open("GameRestartPanel")->OnBack();
    // Gives the restart time to begin, since the attempt that is being left could still report the
    // player's turn.
    RunSeconds(1);
    WaitForTurn();
    EXPECT_EQ(User().GetGoodsCount(GoodId::Bomb), 2);
    EXPECT_EQ(User().GetEnergys(), lives);
    EXPECT_EQ(LevelHelper::Instance().FindPowerups().size(), 1u);
}

TEST_F(Panels, TheWinPanelCountsTheCoinsUpFromWhatThePlayerHad)
{
    constexpr char kCoinCount[] = "UICurrencyGroup/CoinButton/BackgroundImage/QuantityText";
    Start("R R G G");
    // The currency bar starts from beforeValue and the award shows addValue. After Continue the
    // bar runs up to the sum, 12345 + 12 = 12357, written with a comma.
    const Handle<UIWindow> win =
        Open("GameWinPanel", {RewardList{{.type = GoodId::Star, .beforeValue = 4, .addValue = 1},
                                         {.type = GoodId::Coin, .beforeValue = 12345, .addValue = 12}}});
    const auto text = [&](std::string_view path) { return win->Child<LabelBase>(path)->Text(); };
    EXPECT_EQ(text(kCoinCount), "12,345");
    EXPECT_EQ(text("UICurrencyGroup/StarButton/BackgroundImage/QuantityText"), "4");
    EXPECT_EQ(text("content1/AwardGroup/LowerGroup/AwardItemLower/BgImage/AwardNumText"), "12");

    Click(win, "content1/ContinueGroup/ContinueButton");
    RunSeconds(0.8f);
    EXPECT_EQ(text(kCoinCount), "12,357");
}

TEST_F(Panels, TheBoostersGiftShowsItsPictureAtThePicturesOwnSize)
{
    Start("R R G G");
    // The last is no booster of the bar, and its picture is of another size.
    for (const int shopItem : {1006, 1007, 1008, 1009, 1010}) {
        SCOPED_TRACE(shopItem);
        const Handle<UIWindow> gift = Open("GameGiveBoosterPanel", {shopItem});
        const Handle<Image> icon = gift->Owner().Require<Image>("BgImage/ItemImage");
        EXPECT_EQ(icon->GetSprite(), StoreManager::Instance().GetResourceIcon(BoosterUnlocks::GoodsOf(shopItem)));
        // The size must follow each sprite; one fixed size in the window would fail for the
        // picture that differs.
        EXPECT_EQ(RectTransform::Of(icon->Owner()).Size(), icon->GetSprite()->NativeSize());
        UIManager::Instance().ClearAllWindows();
    }
}

TEST_F(Panels, APassThatIsDueStartsOnTheWayHomeButNotByWayOfABoostersGift)
{
    // At the glove's level Continue leads to the gift, and the pass does not start. One level
    // later there is no gift and the same tap starts it.
    const struct {
        int level;
        bool gift;
    } kCases[] = {{BarBooster::kGloveLevel, true}, {BarBooster::kGloveLevel + 1, false}};

    Start("R R G G");
    OneTimePassMgr& pass = OneTimePassMgr::Instance();
    for (const auto& each : kCases) {
        SCOPED_TRACE(each.level);
        OneTimePassInfo& info = pass.m_OneTimePassInfo;
        const std::int64_t now = CommonUtil::ServerTimeMillsecond();
        // Each case gets an id of its own, so the second pass is not taken for the one before it.
        // It began an hour ago and ends in a day, both in milliseconds.
        info.SetCurrentActivityId("pass-" + std::to_string(each.level));
        info.SetStartTime(now - 3'600'000);
        info.SetEndTime(now + 86'400'000);
        info.SetOpenLevel(1);
        pass.resetData();
        User().SetLevel(each.level);
        // Checks the starting point: the pass is due but not yet running, so a pass that is active
        // afterwards was started by the tap on Continue.
        ASSERT_TRUE(pass.needShowOpenPanel());
        ASSERT_FALSE(pass.isActiveStart());

        Click(Open("GameWinPanel", {RewardList{{.type = GoodId::Star}, {.type = GoodId::Coin}}}),
              "content1/ContinueGroup/ContinueButton");
        RunSeconds(2);
        EXPECT_EQ(static_cast<bool>(Window("GameGiveBoosterPanel")), each.gift);
        if (each.gift) {
            // Under the gift, Continue stands as it was before the tap; the panel leaves only once.
            const Handle<Button> next = Window("GameWinPanel")->Child<Button>("content1/ContinueGroup/ContinueButton");
            EXPECT_TRUE(next->Interactable());
        }
        EXPECT_EQ(pass.isActiveStart(), !each.gift);
        // The gift and the win panel of the first case would otherwise still be open when the
        // second case looks for its windows.
        UIManager::Instance().ClearAllWindows();
    }
}

TEST_F(Panels, CaptionsThatAreNotSwappedForOthers)
{
    Start("R R G G");
    // Through the whole bonus the bar goes on calling its counters the goal.
    EventBusManager::Fire(EventManagerType::LevelBonus);
    EXPECT_EQ(LevelStart::main->levelTop->Child<LabelBase>("content/GoalText")->Text(), "Goals");

    const Handle<UIWindow> start = Open("GameStartPanel", {GameStartPanelController::kPlay});
    // Puts the panel into its advert state directly, without an advert having to be loaded.
    start.As<GameStartPanelController>()->RefreshUIByAd(true);
    EXPECT_EQ(start->Child<LabelBase>("content1/BottomGroup/AddThreeButton/Text")->Text(), "+3 Moves Play");
}

TEST_F(Panels, GoalWidgetsShowOneCountForEachColourOfAGoal)
{
    constexpr int kColourGoal = 21;
    constexpr int kOtherGoal = 32;
    // Builds a goal from named counts and gives the same colour to each of them.
    const auto goal = [](int goalId, std::vector<std::pair<std::string, int>> counts, ItemColor color = {}) {
        LevelGoalInfo info;
        info.goalId = goalId;
        for (const auto& [name, count] : counts) {
            info[name].SetInt(count);
            info[name].ItemColor = color;
        }
        return info;
    };
    // A colour goal shows count_0, count_1 and so on, as many as targetColorCount says. The second
    // case has only a plain count, which is not read for colours, so its widget shows -1. The
    // spacing depends on the number of widgets: 0 for one, 30 for two and 20 for three.
    const struct {
        std::vector<LevelGoalInfo> goals;
        std::vector<std::string> shown;
        float spacing;
    } kCases[] = {
        {{goal(kColourGoal, {{"targetColorCount", 2}, {"count_0", 12}, {"count_1", 8}}, ItemColor::Red)},
         {"12", "8"},
         30},
        {{goal(kColourGoal, {{"count", 5}}), goal(kOtherGoal, {{"count", 25}}), goal(kOtherGoal, {{"count", 3}})},
         {"-1", "25", "3"},
         20},
        {{goal(kOtherGoal, {{"count", 25}})}, {"25"}, 0},
    };

    Start("R R G G");
    for (const auto& each : kCases) {
        LevelDesign design;
        design.goals = each.goals;
        const Handle<SceneObject> row = SceneObject::Create("Row", LevelStart::main->OwnerHandle());
        // The layout has to be on the row before the goals are placed, because placing them also
        // sets its spacing.
        row->AddComponent<RowLayout>();
        GoalItem::PlaceGoalsOf(design, row);

        std::vector<std::string> shown;
        for (const Handle<SceneObject>& item : row->Children())
            shown.push_back(item->Require<LabelBase>("TargetText")->Text());
        EXPECT_EQ(shown, each.shown);
        EXPECT_EQ(row->GetComponent<LinearLayout>()->Spacing(), each.spacing);
    }
}

TEST_F(Panels, BannersLeaveByThemselvesAndSoonerWhenHurried)
{
    Start("R R G G");
    for (const std::string name : {"GameTargetPanel", "AllGoalCompletePanel"}) {
        SCOPED_TRACE(name);
        // Too early to count.
        Open(name)->OnBack();
        // The back key at the very start changes nothing: the banner still stands after 1.2
        // seconds and is gone after 1.8.
        RunSeconds(1.2f);
        EXPECT_TRUE(Window(name));
        RunSeconds(0.6f);
        EXPECT_FALSE(Window(name));

        const Handle<UIWindow> banner = Open(name);
        // Hurried at 0.6 seconds, it is gone by 1.2, a time at which the banner above was still
        // there.
        RunSeconds(0.6f);
        banner->OnBack();
        RunSeconds(0.6f);
        EXPECT_FALSE(Window(name));
    }
    EXPECT_EQ(LevelHelper::Instance().LevelClearReward, 0);

    // The session waits for the goal banner however it goes.
    GameTargetPanelController::End = false;
    Open("GameTargetPanel");
    UIManager::Instance().ClearAllWindows();
    EXPECT_TRUE(GameTargetPanelController::End);
}

TEST_F(Panels, TheGoalBannerStandsEnlargedAndTheOpeningWindowsSayWhatTheyDo)
{
    Start("R R G G");
    std::string traced;
    Handle<UIWindow> banner;
    {
        // Undoes the development flag and the log handler at the end of the block, so only the
        // opening of the two windows is traced and the checks below run without either.
        Restorer tracing;
        tracing.Set(Application::IsDevelopment, Application::SetDevelopment, true);
        // The new handler is installed here, while the capture is made; the lambda keeps the one
        // before it and puts it back later.
        tracing.Then([before = Log::SetHandler([&](LogLevel, std::string_view line) { traced += line; })] {
            Log::SetHandler(before);
        });
        banner = Open("GameTargetPanel");
        Open("GameStartPanel", {GameStartPanelController::kPlay});
    }

    const Vec3 scale = banner->Child("content")->LocalScale();
    EXPECT_FLOAT_EQ(scale.x, 1.3122189f);
    EXPECT_FLOAT_EQ(scale.y, 1.3122189f);
    EXPECT_FLOAT_EQ(scale.z, 1);
    for (const char* line : {"TargetContainer.transform.localScale= (1.1, 1.1, 1.1)", "taskfirst startFalse"})
        EXPECT_NE(traced.find(line), std::string::npos) << line << " in " << traced;
}

TEST_F(Panels, TheBackKeyAnswersTheFreeMovesNotice)
{
    // Back acts as the close button where there is one, and as OK otherwise. If OK is not to close
    // the window, back does nothing: no listener is called and the window stays. That case comes
    // last, so no further notice is opened over it.
    const struct {
        bool closeButton;
        bool okKeepsOpen;
        std::string answer;
    } kCases[] = {{true, false, "cancel"}, {false, false, "ok"}, {false, true, ""}};

    for (const auto& each : kCases) {
        std::string answer;
        Open("MatchFreeMovesPanel", {CommonPanelData{.displayCloseBtn = each.closeButton,
                                                     .clickOkNotClose = each.okKeepsOpen,
                                                     .cancelListener = [&] { answer = "cancel"; },
                                                     .okListener = [&] { answer = "ok"; }}})
            ->OnBack();
        EXPECT_EQ(answer, each.answer);
        EXPECT_EQ(static_cast<bool>(Window("MatchFreeMovesPanel")), each.answer.empty());
    }
}

TEST_F(Panels, TheOtherWaysOutLeadToTheRetryPanelAndToTheDesktop)
{
    Start("R R G G");
    const Handle<UIWindow> quit = Open("GameNewQuitPanel");
    // The one item is the life that would be lost; with endless lives this container is empty.
    EXPECT_EQ(quit->Child("BaseBoard/ItemContainer")->ChildCount(), 1);
    Click(quit, "QuitButton/GreenImage");
    EXPECT_TRUE(Window("GameStartPanel") || Window("GameStartPanelDifficult"));

    Click(Open("GameExitGamePanel"), "BottomGroup/ExitButton/TargetGraphic");
    // The exit button only asks the application to quit, so the test can go on and look at the
    // request.
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(Panels, WhatLeavingOrLosingALevelCostsNamesALifeOnlyWhenTheLevelTookOne)
{
    for (const bool endless : {false, true}) {
        SCOPED_TRACE(endless ? "with endless lives" : "with lives");
        MLife::SetInfiniteLifeTimeSpan(0);
        // Has to come before Start, since the life is taken when the level begins: Start sets 3,
        // and 2 remain unless lives are endless.
        if (endless)
            MLife::AddInfiniteLife(3600, {});
        Start("R R G G");
        ASSERT_EQ(User().GetEnergys(), endless ? 3 : 2);

        const Handle<UIWindow> quit = Open("GameQuitPanel");
        EXPECT_EQ(quit->Child("LoseGroup")->ActiveSelf(), !endless);
        EXPECT_EQ(quit->Child("KeepGroup")->ActiveSelf(), endless);
        EXPECT_EQ(quit->Child<Label>("DescriptionText")->Text() == "You will lose a life.", !endless);
        const Handle<UIWindow> fail = Open("GameFailPanel", {0});
        EXPECT_EQ(fail->Child("CharacterGroup/SettlementNoticeGroup")->ActiveSelf(), !endless);
        EXPECT_EQ(Open("GameNewQuitPanel")->Child("BaseBoard/ItemContainer")->ChildCount(), endless ? 0 : 1);
        EXPECT_EQ(OneTimePassMgr::AtStakeText(false), endless ? std::string_view{"&key.UI_ONE_THROUGH_End_1_Endless"}
                                                              : std::string_view{"&key.UI_ONE_THROUGH_End_1"});
        UIManager::Instance().ClearAllWindows();
    }
    // The time span is static and would otherwise give endless lives to whatever runs next.
    MLife::SetInfiniteLifeTimeSpan(0);
}

TEST_F(Panels, TheLoadingOverlayShowsATipAndTakesItAway)
{
    Start("R R G G");
    const Handle<SceneObject> overlay = Content::GetSceneObject("LoadingOverlay", ContentType::UIComponent);
    RunSeconds(1);
    // A scale of one after a second means that the tip has finished appearing.
    EXPECT_EQ(overlay->Require("Tip/Loading")->LocalScale(), kOne);
    EXPECT_TRUE(overlay->Require("Tip/LoadingText")->ActiveInHierarchy());

    // The overlay is driven by a message with the name of what to play, and after hide the tip's
    // object must be switched off, not just out of sight.
    overlay->SendMessage("Play", {std::string{"hide"}});
    RunSeconds(1);
    EXPECT_FALSE(overlay->Require("Tip/Loading")->ActiveSelf());
}

} // namespace

} // namespace lorimel
