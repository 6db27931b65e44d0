/*
 * Pays out coins when a level has been completed and resets the state of an attempt. The remaining
 * bombs are exploded one after another, each sending a coin to the counter; if the player skips,
 * the rest is added up in one go. Rewards are added to LevelClearReward apart from the coin
 * effects, so the sum does not depend on what is seen on screen.
 */
#include "match/flow/LevelHelper.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/core/Random.h"
#include "framework/events/EventBusManager.h"
#include "framework/util/CommonUtil.h"
#include "gamedata/family/MatchCue.h"
#include "gamedata/family/Sound.h"
#include "gamedata/tables/StoreManager.h"
#include "match/board/Slot.h"
#include "match/flow/LevelInPlay.h"
#include "match/flow/hud/LevelStart.h"
#include "match/pieces/bombs/HorVCrossGrayBomb.h"
#include "match/pieces/effects/Burst.h"
#include "match/session/LevelRule.h"
#include "match/session/SessionInfo.h"

namespace lorimel {

namespace {

constexpr MatchCue kFlyingCoin = MatchCue::Named("LevelHelper.FlyingCoin");
// Longer than both flights below, 0.5 and 1.5 seconds.
constexpr float kCoinLifeSeconds = 3;

constexpr int kRocketCoins = 1;
constexpr int kBombCoins = 2;

int CoinsFor(const Handle<IBomb>& bomb)
{
    return bomb.Is<HorVCrossGrayBomb>() ? kRocketCoins : kBombCoins;
}

Handle<Slot> SlotOf(const Handle<IBomb>& bomb)
{
    return bomb.As<ISlotContent>()->slot;
}

void FlyCoin(const Handle<SceneObject>& coin, std::vector<Vec3> path, float seconds, Ease ease)
{
    // The callback keeps its own handle to the coin; it reports the arrival first and then removes
    // the coin.
    Tweens::FollowPath(coin, std::move(path), seconds, PathType::CatmullRom).Eased(ease).OnComplete([coin] {
        EventBusManager::Fire(EventManagerType::LevelBonusStep);
        Destroy(coin);
    });
}

} // namespace

void LevelHelper::Reset()
{
    // Replaces only the LevelAttempt part. completeCount is set afterwards, so this assignment
    // cannot wipe it.
    static_cast<LevelAttempt&>(*this) = {};
    completeCount = StoreManager::Instance().LastGameConfig()->win_reward;
}

void LevelHelper::checkInvialeMove()
{
    if (!isUseBooster)
        isInvialeMove = false;
}

std::vector<Handle<IBomb>> LevelHelper::FindPowerups() const
{
    // Bombs that are already being destroyed are left out, so CollapseAllPowerups does not pick
    // the same one again while it goes off.
    return ILiveContent::GetAll<IBomb>([](const Handle<IBomb>& bomb) {
        const Handle<ISlotContent> piece = bomb.As<ISlotContent>();
        return piece && piece->IsActiveContent() && !piece->IsDestroying();
    });
}

Handle<IBomb> LevelHelper::FindTopPowerups(const std::vector<Handle<IBomb>>& powerUps)
{
    // Highest row first, then leftmost: of the slots (3,8), (1,8) and (0,5), the one at (1,8)
    // wins. Each bomb must be in a slot.
    const auto top = std::ranges::min_element(
        powerUps, {}, [](const Handle<IBomb>& bomb) { return std::pair{-SlotOf(bomb)->Y(), SlotOf(bomb)->X()}; });
    return top == powerUps.end() ? nullptr : *top;
}

void LevelHelper::CalculateAwardCoin()
{
    for (const Handle<IBomb>& bomb : FindPowerups())
        LevelClearReward += CoinsFor(bomb);

    // Each unused move brings 1 coin two times in three and otherwise 2, so 9 moves bring 12 on
    // average.
    const int moves = SessionInfo::current->GetMovesCount();
    DebugUtil::Log("remaincount {},bombscount ={}", moves, bombCount);
    // Had the bonus been played, two moves in three would have become rockets.
    for (int move = 0; move < moves; ++move)
        LevelClearReward += 3 * Random::Value() < 2 ? kRocketCoins : kBombCoins;
}

Routine LevelHelper::CollapseAllPowerups(Vec3 coinPoint, bool haveLeftBomb)
{
    constexpr int kPathSteps = 10;
    constexpr float kFlightSeconds = 0.5f;
    const Seconds pause{haveLeftBomb ? 0.2 : 0.4};

    // The board is searched anew each round, because an explosion can change which bombs are left.
    while (const Handle<IBomb> bomb = FindTopPowerups(FindPowerups())) {
        // A skip pays for the bombs still standing and the unused moves at once, then ends the
        // routine with the win.
        if (SessionInfo::current->rule->isSkip) {
            CalculateAwardCoin();
            co_yield PlayingMode::YouWin;
            co_return;
        }

        // Fetched before the explosion, because the coin starts from the slot after the bomb has
        // gone off.
        const Handle<Slot> slot = SlotOf(bomb);
        // Without haveLeftBomb the coins still fly, but nothing is added here.
        if (haveLeftBomb)
            LevelClearReward += CoinsFor(bomb);
        bomb->Explode();
        if (const Handle<SceneObject> coin = ShowEffect(kFlyingCoin, slot->OwnerHandle(), kCoinLifeSeconds))
            FlyCoin(coin, CommonUtil::GenerateBezierPoints(coin->Position(), coinPoint, kPathSteps), kFlightSeconds,
                    Ease::OutFlash);
        co_yield pause;
    }
    // Gives the last coin time to land.
    co_yield Seconds{kFlightSeconds};
}

Routine LevelHelper::flyCompleteCoins(Handle<SceneObject> startObj)
{
    constexpr Vec3 kFirstOffset{-0.8f, -2.2f, 0};
    constexpr Vec3 kSpacing{0.4f, 0, 0};
    constexpr float kArcHeight = 2.5f;
    constexpr float kFlightSeconds = 1.5f;

    const Vec3 target = LevelStart::main->CoinPoint();
    for (int i = 0; i < completeCount; ++i) {
        // Paid even if no coin effect appears.
        LevelClearReward += LevelInPlay::CoinsPerStep();
        PlaySound(Sound::BonusCoinFlies);
        if (const Handle<SceneObject> coin = ShowEffect(kFlyingCoin, startObj, kCoinLifeSeconds)) {
            // The coins start in a row, 0.4 apart: the third one, with i = 2, starts at x offset
            // 0. startObj must last until the final round.
            const Vec3 start = startObj->Position() + kFirstOffset + kSpacing * static_cast<float>(i);
            coin->SetPosition(start);
            // The top of the arc lies halfway across and 2.5 above the start.
            const Vec3 crest{(start.x + target.x) / 2, start.y + kArcHeight, 0};
            FlyCoin(coin, {crest, target}, kFlightSeconds, Ease::InOutFlash);
        }
        // Far shorter than a flight, so several coins are in the air at once, and the routine ends
        // before the last has landed.
        co_yield Seconds{0.06};
    }
}

std::string LevelHelper::ResultString() const
{
    // The order of the fields is the format; the line break lets results be strung together.
    return fmt::format("{},{},{},{},{},{},{},{},{},{}\n", runLevel, passFinish, leftStep, totalGoals, goalTotalCount,
                       lefttargets, left5targets, rocketCount, discoCount, bombCount);
}

} // namespace lorimel
