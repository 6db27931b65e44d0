/*
 * Flies eight coins to the bonus target and then counts the level's base reward up in small steps.
 * The animation clip starts it through StartCoinfly. The reward is added only after the coins'
 * launch and a further wait, so the counter starts to climb as the first coin lands.
 */
#include "match/flow/hud/AllGoalCompleteAnimEvent.h"

#include "engine/animation/tween/Tweens.h"
#include "framework/events/EventBusManager.h"
#include "framework/util/CommonUtil.h"
#include "gamedata/family/Sound.h"
#include "gamedata/tables/StoreManager.h"
#include "match/flow/LevelHelper.h"
#include "match/flow/LevelInPlay.h"
#include "match/flow/hud/LevelStart.h"
#include "match/flow/hud/MatchLeftController.h"

namespace lorimel {

namespace {

constexpr int kCoins = 8;
constexpr int kPathSteps = 10;
constexpr float kFlightSeconds = 1;
constexpr Seconds kBetweenCoins{0.03};
constexpr Seconds kUntilFirstArrival{0.76};
constexpr Seconds kBetweenSteps{0.01};

} // namespace

void AllGoalCompleteAnimEvent::OnCreate()
{
    PlaySound(Sound::AllGoalsComplete);
}

void AllGoalCompleteAnimEvent::StartCoinfly()
{
    PlaySound(Sound::CoinShower);
    StartRoutine(flyCompleteCoins());
}

Routine AllGoalCompleteAnimEvent::flyCompleteCoins()
{
    const Vec3 target = LevelStart::main->levelTop->bonusTarget->Position();
    for (int number = 1; number <= kCoins; ++number) {
        // The prefab must hold children named lizi_1 to lizi_8.
        const Handle<SceneObject> coin = Owner().Require(fmt::format("lizi_{}", number));
        Tweens::FollowPath(coin, CommonUtil::GenerateBezierPoints(coin->Position(), target, kPathSteps), kFlightSeconds,
                           PathType::Linear)
            .Eased(Ease::InOutFlash)
            .OnComplete([coin] { coin->SetActive(false); });
        co_yield kBetweenCoins;
    }
    // Launching takes 8 * 0.03 = 0.24 seconds; with this 0.76 it makes 1, the flight time of the
    // first coin.
    co_yield kUntilFirstArrival;

    const int coinsPerStep = LevelInPlay::CoinsPerStep();
    // win_reward counts steps, not coins: 20 steps at 3 coins each add 60. Zero adds nothing.
    for (int step = StoreManager::Instance().LastGameConfig()->win_reward; step > 0; --step) {
        co_yield kBetweenSteps;
        LevelHelper::Instance().LevelClearReward += coinsPerStep;
        // Fired after the sum has grown, so that listeners read the new total.
        EventBusManager::Fire(EventManagerType::LevelBonusStep);
    }
}

} // namespace lorimel
