/*
 * Runs the panel that stands before a level, for a first try or a retry. Show reads which of the
 * two it is into retry_, and later choices branch on that. Play goes straight to the level if
 * there are lives, and otherwise to the lives panel; the video button reaches the level through a
 * result dialog. valid_ turns false once one of these routes is taken, which disarms the Play
 * button. Closing leads back to the home instead.
 */
#include "match/flow/panels/GameStartPanelController.h"

#include "ads/AubrellAdBase.h"
#include "analytics/BIGameEvent.h"
#include "engine/preferences/Preferences.h"
#include "framework/shell/GameBase.h"
#include "framework/systems/BackEventManager.h"
#include "framework/util/CommonUtil.h"
#include "gamedata/family/AubrellCommon.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "gamedata/lives/MLifeManager.h"
#include "home/progress/LevelManager.h"
#include "home/tasks/GameTaskSubSystem.h"
#include "home/tasks/guide/GuideSubSystem.h"
#include "home/tasks/guide/UIGuidePortraitController.h"
#include "home/tasks/matchguide/GuideManager.h"
#include "match/flow/LevelHelper.h"
#include "match/flow/LevelInPlay.h"
#include "match/flow/LevelsManager.h"
#include "match/flow/panels/CommonItem.h"
#include "match/flow/panels/FrontBoosterView.h"
#include "match/flow/panels/GoalItem.h"
#include "match/session/LevelRule.h"
#include "match/session/RestartConfig.h"
#include "match/session/SessionAssistant.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/core/storage/records/StorageDeco.h"
#include "ui/feedback/ToastManager.h"
#include "ui/feedback/WaitingManager.h"
#include "ui/popup/PopWindowBuilder.h"
#include "ui/window/BoundChildren.h"
#include "ui/window/UIManager.h"

namespace lorimel {

namespace {

// Ties a booster's shop id to the template name that goes with it; FrontBoosterView receives both.
struct FrontBooster {
    int shopItemId;
    const char* templateName;
};

constexpr FrontBooster kFrontBoosters[] = {
    {1003, "AddHorvGrayBombBooster"},
    {1004, "AddGrayBombBooster"},
    {1005, "AddDisoBombBooster"},
};

constexpr char kCloseButton[] = "content1/BaseBoard/CloseButton";
constexpr char kVideoButton[] = "content1/BottomGroup/AddThreeButton";

void LogFirstPlay()
{
    // A reference into the stored record, so setting it below marks the event as sent for later
    // calls.
    auto& logged = GameBase::mStorageDeco().commonData.funnelData.gameEventTftePlay;
    if (logged)
        return;
    BIGameEvent::LogEvent(bi::GameEventType::GameEventTftePlay);
    logged = true;
}

} // namespace

const BoundChildren GameStartPanelController::kBoundChildren{"GameStartPanel", {kCloseButton, kVideoButton}};

void GameStartPanelController::Initialize()
{
    // Held for as long as the panel lives; OnRelease lifts it again.
    BackEventManager::Instance().ForbidenExit = true;
    OnClick(kCloseButton, &GameStartPanelController::CloseButtonClick);
    OnClick(kVideoButton, &GameStartPanelController::AddThreeMoveClick);
    OnClick("content1/BottomGroup/PlayButton/GreenImage", &GameStartPanelController::PlayGameClick);

    SetText("content1/BaseBoard/TextLayout/LevelText", LevelInPlay::Caption());
    for (const FrontBooster& booster : kFrontBoosters) {
        const Handle<SceneObject> item =
            PlaceCommonItem("FrontBoosterItem", Child("content1/PlayContainer/ItemContainer"));
        item->GetOrAddComponent<FrontBoosterView>()->SetData(booster.shopItemId, booster.templateName);
    }
    // Without a design for the level the target row simply stays as it is.
    if (const auto design = LevelsManager::Instance().CurrLevelDesign())
        GoalItem::PlaceGoalsOf(*design, Child("content1/PlayContainer/TargetContainer"));
}

void GameStartPanelController::Show(const IntentData& objs)
{
    // A caller that passes no argument gets the plain Play form.
    retry_ = objs.GetOr<int>(0, kPlay) == kRetry;
    PlaySound(Sound::PanelOpen);
    if (retry_)
        PlaySound(Sound::RetryPanelOpen);

    // CloseButtonClick sets this back to true.
    GameTaskSubSystem::allowShowTaskPanel = false;
    // Clears the request that AskForLives makes on a retry, now that the panel is open.
    PopWindowBuilder::Instance().needReOpenRetryPanel = false;
    LevelHelper::Instance().Reset();
    RestartConfig::Reset();

    // A new player is led on to the first level.
    const bool guided = GuideSubSystem::Instance().IsFinished(GuideId::TaskFrist);
    DebugUtil::Log("taskfirst start{}", guided ? "True" : "False");
    // Only a first try with the first guide unfinished is led: the close button goes and an arrow
    // points at Play. A retry keeps its close button even if that guide is still open.
    const bool led = !retry_ && !guided;
    if (led)
        BIGameEvent::LogEvent(bi::GameEventType::GameEventFtePlaynow, true);
    SetVisible(kCloseButton, !led);
    SetVisible("content1/BottomGroup/PlayButton/ImageArrow", led);

    SetVisible("CharacterGroup", retry_);
    SetVisible("CharacterGroup/SettlementNoticeGroup", RestartConfig::LifeSpent);
    SetText("content1/BottomGroup/PlayButton/GreenImage/PlayText",
            retry_ ? "&key.UI_MATCH_ENTRY_BUTTON_Retry" : "&key.UI_MATCH_ENTRY_BUTTON_Play");
    RefreshUIByAd(false);
}

void GameStartPanelController::OnRelease()
{
    CommonUtil::allowClickItem = true;
    // The manager may be gone before the panel is released, so its existence is checked first.
    if (BackEventManager::HasInstance())
        BackEventManager::Instance().ForbidenExit = false;
}

void GameStartPanelController::RefreshUIByAd(bool offered)
{
    SetVisible(kVideoButton, offered);
    // The label is a child of the button, at "content1/BottomGroup/AddThreeButton/Text", and needs
    // a text only while the button shows.
    if (offered)
        SetText(std::string{kVideoButton} + "/Text", "+3 Moves Play");
}

Routine GameStartPanelController::ShowGuide()
{
    constexpr int kGuidedLevel = 7;
    co_yield Seconds{0.35};
    // The level is read after the wait, and any level other than 7 ends the routine without a
    // trace.
    if (MUserInfoManager::Instance().GetLevel() != kGuidedLevel)
        co_return;
    GuideManager::Instance().ShowGuide(GuideType::InHome, kGuidedLevel);
    Preferences::SetInt("gamestartpanelguide", 1);
    AubrellCommon::Instance().InvokeMatchBI(AubrellPos::ShowMatchLevel7_UnlockBoostsTutorial);
}

bool GameStartPanelController::OnBack()
{
    // While the waiting screen is up, Back is swallowed: nothing closes, yet the result is still
    // true.
    if (!WaitingManager::Instance().isShowing)
        CloseButtonClick();
    return true;
}

// After a retry panel the match scene is still loaded, so the session is told to quit before the
// scene switches. From the home there is no scene to leave, and the current room is entered again.
void GameStartPanelController::CloseButtonClick()
{
    GameTaskSubSystem::allowShowTaskPanel = true;
    CloseWindowWithinUIMgr();
    if (retry_) {
        if (SessionAssistant::main)
            SessionAssistant::main->Quit();
        else
            DebugUtil::Log("SessionAssistant is null,");
        GameBase::Instance().SwitchScene(GameBase::Scenes::Home);
    } else {
        LevelManager::Instance().EnterRoomLevel(LevelManager::Instance().GetCurrentRoomId());
    }
    ReturnToHomeScreen();
}

void GameStartPanelController::PlayGameClick()
{
    // Only tested here; handlerPlayLogic and AskForLives are what clear it.
    if (!valid_)
        return;
    UIGuidePortraitController::HideGuide();
    // Infinite life lets the player in even with an energy of 0. No life is deducted at this
    // point.
    if (MLifeManager::Instance().InfiniteLife() || MUserInfoManager::Instance().GetEnergys() != 0) {
        handlerPlayLogic();
        LogFirstPlay();
    } else {
        AskForLives();
    }
}

// The common end of the Play button and the video route. The retry count starts at 0 with a fresh
// level and grows by one with each retry, so a first try and two retries leave it at 2.
void GameStartPanelController::handlerPlayLogic()
{
    valid_ = false;
    if (retry_) {
        ++LevelHelper::Instance().retryCount;
        PopWindowBuilder::Instance().WatchVideoRewardEnergySuccess = false;
        LevelInPlay::Replay();
    } else {
        LevelHelper::Instance().retryCount = 0;
        LevelInPlay::Start();
    }
    CloseWindowWithinUIMgr();
}

void GameStartPanelController::AskForLives()
{
    valid_ = false;
    PopWindowBuilder& popups = PopWindowBuilder::Instance();
    // On a retry, a lives panel that is already open is closed before a new one is popped, and the
    // flags record that the retry panel should return.
    if (retry_) {
        UIManager::Instance().CloseWindow(EnumName(PopName::GameLifeSimplePanel));
        popups.needReOpenRetryPanel = true;
        LevelRule::gameFailUsedEnergy = true;
    }

    // Captures nothing from this panel, which closes right after the pop and may be gone when the
    // callback runs. The retry panel returns only if the player is still in the game scene.
    const std::function<void(int)> reOpenRetry = [](int) {
        DebugUtil::LogError("ReOpenRetry");
        if (GameBase::InGame())
            PopWindowBuilder::Instance().ShowGameRetryPanel();
    };
    popups.Pop(PopName::GameLifeSimplePanel, {reOpenRetry, 1});
    CloseWindowWithinUIMgr();
}

void GameStartPanelController::AddThreeMoveClick()
{
    // With no video to show, the player is told so and the level starts without the extra moves.
    if (!LevelInPlay::HasMovesVideo()) {
        ToastManager::Instance().ShowMessage("&key.UI_ADS_NoAds_Msg");
        handlerPlayLogic();
        return;
    }
    DebugUtil::LogError("videoAds:hasAds=True");
    AubrellCommon::Instance().m_Ads->TryShowRewardedVideo(AubrellPos::VideoFromStartMatch,
                                                          WhileAlive(this, [this](bool watched, const std::string&) {
                                                              // Stored before the dialog opens, since its OK
                                                              // button is what starts the level.
                                                              LevelHelper::Instance().watchVideoRewardStep = watched;
                                                              WatchVideoClose(watched);
                                                          }));
}

// The outcome changes only the wording and the log. There is no close button, and OK starts the
// level after a failed video too.
void GameStartPanelController::WatchVideoClose(bool success)
{
    PopWindowBuilder::Instance().ShowDialog({
        .title = success ? "&key.UI_ADS_3MovesSuccess_Title" : "&key.UI_ADS_3MovesFailed_Title",
        .message = success ? "&key.UI_ADS_3MovesSuccess_Msg" : "&key.UI_ADS_3MovesFailed_Msg",
        .displayCloseBtn = false,
        .okBtnName = success ? "&key.UI_ADS_3MovesSuccess_Button" : "&key.UI_ADS_3MovesFailed_Close",
        .iconPath = "ui_pic_moves03",
        .okListener = WhileAlive(this,
                                 [this, success] {
                                     DebugUtil::Log("watch video {}", success ? "success" : "fail");
                                     handlerPlayLogic();
                                 }),
    });
}

} // namespace lorimel
