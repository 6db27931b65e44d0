/*
 * Presents the rewards of a won level and flies them into the currency bar before leaving. Show
 * keeps the coin reward and sets the bar to the earlier amounts. Continue or Back starts the star
 * and the coins together, and the coin routine is the one that decides when the panel is done. It
 * then hands over to the piggy bank, whose callback leads to a booster gift or to the home.
 */
#include "match/flow/panels/GameWinPanelController.h"

#include "engine/animation/clip/Animator.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/widgets/Button.h"
#include "framework/shell/GameBase.h"
#include "framework/util/CommonUtil.h"
#include "gamedata/family/Sound.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "liveops/pass/OneTimePassMgr.h"
#include "liveops/piggy/PiggyBankActivityMgr.h"
#include "match/flow/boosters/BarBooster.h"
#include "match/flow/panels/CommonItem.h"
#include "screens/prompts/PopupSubSystem.h"
#include "ui/currency/PublicTitleBar.h"
#include "ui/popup/PopWindowBuilder.h"
#include "ui/widgets/UIUtils.h"
#include "ui/window/BoundChildren.h"

namespace lorimel {

namespace {

constexpr char kBar[] = "UICurrencyGroup";
constexpr char kLifeTimer[] = "UICurrencyGroup/EnergyButton/BackgroundImage/TimerText";
constexpr char kLifeCount[] = "UICurrencyGroup/EnergyButton/BackgroundImage/IconImage/QuantityText";
constexpr char kCoinIcon[] = "UICurrencyGroup/CoinButton/BackgroundImage/IconImage";
constexpr char kCoinCount[] = "UICurrencyGroup/CoinButton/BackgroundImage/QuantityText";
constexpr char kStarIcon[] = "UICurrencyGroup/StarButton/BackgroundImage/IconImage";
constexpr char kStarCount[] = "UICurrencyGroup/StarButton/BackgroundImage/QuantityText";
constexpr char kCoinAward[] = "content1/AwardGroup/LowerGroup/AwardItemLower";
constexpr char kContinueButton[] = "content1/ContinueGroup/ContinueButton";
constexpr char kContent[] = "content1";
constexpr char kStarAward[] = "content1/AwardItem";
constexpr char kBanner[] = "content1/win";
constexpr char kCharacter[] = "CharacterImage";

constexpr float kFlySeconds = 0.8f;

// The level must match exactly, so a booster is announced at that level and not at later ones.
struct Gift {
    int level;
    int shopItemId;
};

/// The booster that is announced on reaching a level.
constexpr Gift kGifts[] = {
    {BarBooster::kGloveLevel, 1006},
    {BarBooster::kAnchorLevel, 1007},
    {BarBooster::kCannonLevel, 1008},
    {BarBooster::kBombLevel, 1009},
};

/// Flies an award to a counter's icon, by way of a point `bend` from its start. There it swells and fades away.
void Fly(const Handle<SceneObject>& award, Vec3 bend, const Handle<SceneObject>& icon, float endScale,
         float fadeSeconds)
{
    // The steps run in turn: 0.8 seconds of flight, the icon's punch, then scaling and fading
    // together, then removal. For the star, with a fade of 0.6 seconds, that makes 1.4 seconds.
    // The handles are captured by value because the sequence outlives this call.
    Sequence{}
        .Then(
            Tweens::FollowPath(award, {award->Position() + bend, icon->Position()}, kFlySeconds, PathType::CatmullRom))
        .Call([icon] { icon->GetComponent<Animator>()->Play("Punch"); })
        .Then(Tweens::Scale(award, endScale, fadeSeconds))
        .With(Tweens::Fade(award, 0, fadeSeconds))
        .Call([award] { Destroy(award); })
        .BoundTo(award);
}

void UpdateOneTimePass(int level)
{
    OneTimePassMgr& pass = OneTimePassMgr::Instance();
    // An either-or, so a pass that has just been activated is not ended in the same call. Players
    // below the starting level leave an ended pass alone.
    if (pass.needShowOpenPanel())
        pass.Active();
    else if (level >= pass.StartMinLevel && CommonUtil::IsActivityEndZone(pass.m_EndTime))
        pass.DisActive();
}

} // namespace

const BoundChildren GameWinPanelController::kBoundChildren{"GameWinPanel",
                                                           {kLifeTimer, kLifeCount, kCoinIcon, kCoinCount, kStarIcon,
                                                            kStarCount, kCoinAward, kContinueButton, kContent,
                                                            kStarAward, kBanner, kCharacter}};

void GameWinPanelController::Initialize()
{
    OnClick(kContinueButton, &GameWinPanelController::ClickContineBtn);
    bar_ = Child(kBar)->GetOrAddComponent<PublicTitleBar>();
    PopupSubSystem::Instance().OnLevelFinished();
}

void GameWinPanelController::Show(const IntentData& objs)
{
    // Stars come first and coins second, so the list needs at least two entries. Without a list,
    // coins_ keeps its default value and the bar is not set.
    if (const RewardList* rewards = objs.Find<RewardList>(0)) {
        coins_ = rewards->at(1);
        bar_->ShowBefore(*rewards);
        Child(kCoinAward)->Require<LabelBase>("BgImage/AwardNumText")->SetText(std::to_string(coins_.addValue));
    }
    StartRoutine(KeepEnergyFresh());
    PlaySound(Sound::WinPanelOpen);
}

bool GameWinPanelController::OnBack()
{
    ClickContineBtn();
    return true;
}

Routine GameWinPanelController::KeepEnergyFresh()
{
    // The loop has no exit of its own and refreshes the energy display every 0.3 seconds until the
    // routine is stopped.
    for (;;) {
        UpdateEnergy();
        co_yield Seconds{0.3};
    }
}

void GameWinPanelController::UpdateEnergy()
{
    bar_->UpdateEnergy();
}

void GameWinPanelController::ClickContineBtn()
{
    // Back does not pass through the button, so disabling the button alone would let a second
    // flight start.
    if (std::exchange(leaving_, true))
        return;
    Child<Button>(kContinueButton)->SetInteractable(false);
    PlaySound(Sound::WinPanelContinue);
    PlayLeavingAnimation("leave");
    flyStar();
    StartRoutine(flyCoin());
}

void GameWinPanelController::flyStar()
{
    constexpr Vec3 kBend{-0.5f, 2.5f, 0};
    constexpr Vec3 kSpin{0, 0, -215};

    const Handle<SceneObject> award = Child(kStarAward);
    // A copy flies, since Fly destroys what it is given; the original is merely hidden. The pose
    // is reset before the position is set, or the reset would undo it.
    const Handle<SceneObject> star = Instantiate(award, Child(kContent));
    star->ResetLocalPose();
    star->SetPosition(award->Position());
    award->SetActive(false);
    SetVisible(kBanner, false);

    // The star shrinks to a quarter during the flight; on arrival Fly swells it to 0.4 as it
    // fades.
    Tweens::Scale(star, 0.25f, kFlySeconds);
    Tweens::LocalRotate(star, kSpin, kFlySeconds);
    Fly(star, kBend, Child(kStarIcon), 0.4f, 0.6f);
    // Timed to the landing, so the counter changes as the star reaches it. Bound to the panel
    // because the callback uses bar_.
    Tweens::DelayedCall(kFlySeconds, [this] { bar_->UpdateStar(); }).BoundTo(this);
}

Routine GameWinPanelController::flyCoin()
{
    constexpr int kFlyingCoins = 5;
    constexpr Vec3 kBend{-1.5f, 3.9f, 0};
    constexpr double kSecondsPerCoin = 0.01;
    constexpr double kShortestCountSeconds = 1;

    const Vec3 start = Child(kCoinAward)->Require("AwardImage")->Position();
    SetVisible(kCoinAward, false);
    // The coins leave 0.1 seconds apart, so counting starts about 0.5 seconds in, shortly before
    // the first one lands at 0.8.
    for (int i = 0; i < kFlyingCoins; ++i) {
        const Handle<SceneObject> coin = PlaceCommonItem("AwardItemLower", Child(kContent));
        coin->SetPosition(start);
        Fly(coin, kBend, Child(kCoinIcon), 1.1f, 0.5f);
        co_yield Seconds{0.1};
    }

    // From 120 with 30 to add, the text runs from 121 to 150. The reward is already paid, so only
    // the display changes.
    for (int counted = 1; counted <= coins_.addValue; ++counted) {
        bar_->CoinText()->SetText(UIUtils::FormatNumber(coins_.beforeValue + counted));
        co_yield Seconds{kSecondsPerCoin};
    }
    // Fills the count up to one second: 30 coins take 0.3 seconds and wait 0.7 more, 100 or more
    // wait no longer. This gives the last coin, launched at 0.4 and landing at 1.2 seconds, time
    // to arrive.
    if (const double rest = kShortestCountSeconds - coins_.addValue * kSecondsPerCoin; rest > 0)
        co_yield Seconds{rest};
    Child<Button>(kContinueButton)->SetInteractable(true);
    backhome();
}

void GameWinPanelController::backhome()
{
    // Leaving waits for the piggy bank's callback. The panel may be destroyed by then, so its
    // handle is tested first.
    PiggyBankActivityMgr::Instance().ShowLevelEnd([self = Handle{this}] {
        if (self)
            self->LeaveLevel();
    });
}

void GameWinPanelController::LeaveLevel()
{
    const int level = MUserInfoManager::Instance().GetLevel();
    // The gift panel takes the player home by itself; the pass waits for the next win.
    if (const auto* gift = std::ranges::find(kGifts, level, &Gift::level); gift != std::end(kGifts)) {
        SetVisible(kCharacter, false);
        PopWindowBuilder::Instance().Pop(PopName::GameGiveBoosterPanel, {gift->shopItemId});
        return;
    }
    UpdateOneTimePass(level);
    GameBase::Instance().SwitchScene(GameBase::Scenes::Home);
}

} // namespace lorimel
