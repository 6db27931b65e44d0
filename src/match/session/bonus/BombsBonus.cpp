/*
 * Turns the moves that are left into power-ups on plain chips, then has the board collapse them
 * all. `Logic` runs the stages in order: `ConvertMoves` picks its targets and launches one spark
 * after another, each spark calls `Convert` when it lands, and a short pause precedes the
 * collapse. The rule's `isSkip` flag is polled between steps, and a skip seen before the pause is
 * over leads to `AwardAtOnce` in place of the collapse.
 */
#include "match/session/bonus/BombsBonus.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/core/Random.h"
#include "engine/object/Layers.h"
#include "engine/particles/TrailRenderer.h"
#include "framework/util/CommonUtil.h"
#include "gamedata/family/MatchCue.h"
#include "match/board/scene/FieldAssistant.h"
#include "match/flow/LevelHelper.h"
#include "match/pieces/bombs/GrayBomb.h"
#include "match/pieces/bombs/HorVCrossGrayBomb.h"
#include "match/pieces/effects/Burst.h"
#include "match/pieces/effects/EffectManager.h"
#include "match/session/LevelRule.h"
#include "match/session/LevelScreen.h"
#include "match/session/SessionInfo.h"

namespace lorimel {
namespace {

constexpr Seconds kBeforeFirstSpark{0.2};
constexpr Seconds kBetweenSparks{0.12};
constexpr float kSparkFlightSeconds = 0.7f;
constexpr int kSparkPathPoints = 10;
constexpr float kEffectSeconds = 1;

/// The pause before the bombs go off, in steps between which a skip is heeded.
constexpr int kPauseSteps = 10;
constexpr Seconds kPauseStep{0.1};

constexpr float kRocketShare = 2.0f / 3;

constexpr MatchCue kSpark = MatchCue::Named("BombsBonus.Spark");
constexpr MatchCue kPowerUpFlash = MatchCue::Named("BombsBonus.PowerUpFlash");

bool IsSkipped()
{
    return SessionInfo::current->rule->isSkip;
}

} // namespace

// The list of types serves only as a switch here, since `Convert` picks the pieces itself. With a
// type listed, the bonus is over when no move is left and no active bomb remains on the board.
bool BombsBonus::IsComplete() const
{
    if (bombTypes.empty())
        return true;
    return SessionInfo::current->OutOfLimit() && !ILiveContent::Contains<ISlotContent>([](const auto& piece) {
               return piece->Bomb() && piece->IsActiveContent();
           });
}

Routine BombsBonus::Logic()
{
    LevelRule::Log("BombsBonus ,Start");
    co_yield ConvertMoves();
    int step = 0;
    // Ten steps of 0.1 seconds make a pause of one second. After a skip during the conversion the
    // loop ends with `step` at 0, so the branch below is taken without any wait.
    for (; step < kPauseSteps && !IsSkipped(); ++step)
        co_yield kPauseStep;
    // A skip during the last step is left to the collapse, which heeds it too.
    if (step < kPauseSteps) {
        co_yield AwardAtOnce();
        co_return;
    }

    LevelRule::Log("BombsBonus ,CollapseAllPowerups");
    co_yield LevelHelper::Instance().CollapseAllPowerups(LevelScreen::CoinPoint(), false);
    LevelRule::Log("BombsBonus ,Over");
}

Routine BombsBonus::AwardAtOnce()
{
    LevelHelper::Instance().CalculateAwardCoin();
    co_yield PlayingMode::YouWin;
}

std::vector<Handle<Slot>> BombsBonus::ChooseTargets(int moves)
{
    std::vector<Handle<Slot>> targets = Slot::ActiveSlots();
    // A blocked cell or one that already holds a special piece is no target, so no power-up gets
    // overwritten.
    std::erase_if(targets,
                  [](const auto& slot) { return slot->Block() || !slot->Chip().template Is<IDefaultSlotContent>(); });
    // The last is the last to go.
    while (std::ssize(targets) > std::max(moves, 0))
        targets.erase(targets.begin() + Random::Range(0, static_cast<int>(targets.size()) - 1));
    // Three moves and forty plain chips leave three random cells, in shuffled order. With fewer
    // chips than moves all the chips are kept, and `ConvertMoves` spends only one move for each.
    return Slot::DisruptTheOrder(targets);
}

Routine BombsBonus::ConvertMoves()
{
    const std::vector<Handle<Slot>> targets = ChooseTargets(SessionInfo::current->GetMovesCount());
    const std::optional<Vec3> emitter = LevelScreen::MovesPoint();
    co_yield kBeforeFirstSpark;

    RoutineHandle lastSpark;
    for (const Handle<Slot>& target : targets) {
        if (IsSkipped())
            co_return;
        // The move is spent as the spark leaves, not when it lands, so the count falls in step
        // with the launches.
        SessionInfo::current->BurnMove();
        if (emitter)
            lastSpark = StartRoutine(SendSpark(*emitter, target));
        else
            Convert(target);
        if (IsSkipped())
            co_return;
        co_yield kBetweenSparks;
    }
    if (IsSkipped()) {
        LevelRule::Log("BombsBonus ,Skip");
        co_return;
    }
    // Flights last 0.7 seconds and start 0.12 apart, so several overlap. All take equally long, so
    // the last one launched is the last to land, and waiting for it covers the others.
    co_yield lastSpark;
}

Routine BombsBonus::SendSpark(Vec3 from, Handle<Slot> target)
{
    if (const auto spark = EffectManager::Instance().ShowFightOnceEffect(kSpark.EffectName(), kEffectSeconds)) {
        spark->SetPosition(from);
        spark->SetLayerOfTree(Layers::Id("FightEffect2"));
        // The trail is cleared after the spark has been placed, or it could streak in from where
        // the effect first appeared.
        for (const Handle<TrailRenderer>& trail : spark->GetComponentsInChildren<TrailRenderer>())
            trail->Clear();
        Tweens::FollowPath(spark, CommonUtil::GenerateBezierPoints1(from, target->Owner().Position(), kSparkPathPoints),
                           kSparkFlightSeconds, PathType::CatmullRom);
    }
    // The wait stands outside the branch, so the chip is converted at the same time even when no
    // effect could be shown.
    co_yield Seconds{kSparkFlightSeconds};
    kSpark.PlaySound();
    Convert(target);
}

void BombsBonus::Convert(const Handle<Slot>& target)
{
    ShowEffect(kPowerUpFlash, target->OwnerHandle(), kEffectSeconds);
    if (Random::Value() < kRocketShare)
        FieldAssistant::main->Add<HorVCrossGrayBomb>(target);
    else
        FieldAssistant::main->Add<GrayBomb>(target);
}

} // namespace lorimel
