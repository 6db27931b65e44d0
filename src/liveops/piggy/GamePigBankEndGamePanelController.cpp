/*
 * Plays the coins of a win into the piggy bank's bar and then lets the level's end go on. Show
 * takes the count from before the win and the coins added, and a delayed tween drives SetProgress
 * between them. The button and the back key both just close the window; the stored continuation
 * runs from OnRelease.
 */
#include "liveops/piggy/GamePigBankEndGamePanelController.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/ui/widgets/Slider.h"
#include "gamedata/family/Sound.h"
#include "liveops/piggy/PiggyBankActivityMgr.h"
#include "liveops/piggy/PiggyBankLook.h"
#include "match/flow/LevelHelper.h"

namespace lorimel {

namespace {

constexpr float kFillDelaySeconds = 0.7f;
constexpr float kFillSeconds = 1;

} // namespace

void GamePigBankEndGamePanelController::Initialize()
{
    OnClick("content1/ContinueButton/GreenImage", &GamePigBankEndGamePanelController::Continue);
    SetVisible("content1/Middle/fill up", false);
}

void GamePigBankEndGamePanelController::Show(const IntentData& objs)
{
    // Without an argument this is an empty function, which OnRelease skips.
    callback_ = objs.GetOr<Continuation>(0);
    const PiggyBankActivityMgr& piggy = PiggyBankActivityMgr::Instance();
    const LevelHelper& level = LevelHelper::Instance();
    const TableProofBox& box = piggy.CurrentBox();
    // The count cached before the win is the starting point, since the bar has to show the rise.
    const int beforeCoins = level.CachePiggyBankCoin;
    const int addCoins = piggy.AddRewardCount(level.lastMoveCount, box.id);
    totalCoins_ = box.rewardUp;

    SetVisible("content1/Middle/fill up", piggy.isFillFull());
    SetSprite("content1/Middle/IconPig", PiggyBankLook::Picture(box.iconBox));
    SetText("Coins/CoinsText", std::to_string(addCoins));
    SetProgress(beforeCoins);

    // The bar stops at the box's limit: 90 coins plus 20 with a limit of 100 run from 90 to 100,
    // while the text still says 20.
    const int toProgress = std::min(beforeCoins + addCoins, totalCoins_);
    // Both the delay and the count are bound to the window, because their callbacks use it and it
    // may be closed before they finish.
    Tweens::DelayedCall(kFillDelaySeconds, [this, beforeCoins, toProgress] {
        PlaySound(Sound::PiggyBankFills);
        Tweens::Value(beforeCoins, toProgress, kFillSeconds, [this](int coins) { SetProgress(coins); }).BoundTo(this);
    }).BoundTo(this);
}

void GamePigBankEndGamePanelController::SetProgress(int coins)
{
    // The floor of 1 keeps a limit of zero from dividing by zero.
    Child<Slider>("content1/Middle/Bar")
        ->SetNormalizedValue(static_cast<float>(coins) / static_cast<float>(std::max(totalCoins_, 1)));
    SetText("content1/Middle/BarTopText", PiggyBankLook::Fill(coins, totalCoins_));
}

bool GamePigBankEndGamePanelController::OnBack()
{
    Continue();
    return true;
}

void GamePigBankEndGamePanelController::Continue()
{
    // The continuation is not called here; doing so as well as in OnRelease would tie it to one
    // way out.
    CloseButtonClick();
}

void GamePigBankEndGamePanelController::OnRelease()
{
    // However the window goes, the level's end goes on, and only once.
    if (Continuation next = std::exchange(callback_, {}))
        next();
}

} // namespace lorimel
