/*
 * Keeps time for a series of strikes and carries out each one when told to. The routine only
 * yields pauses; `Hit` is what spends a move and shows the blast's summed score.
 */
#include "match/session/bonus/AirstrikeBonus.h"

#include "match/board/Slot.h"
#include "match/pieces/effects/ScoreEffect.h"
#include "match/session/SessionInfo.h"

namespace lorimel {
namespace {

constexpr Seconds kBetweenStrikes{0.1};
constexpr float kScoreScale = 2;

} // namespace

bool AirstrikeBonus::IsComplete() const
{
    return SessionInfo::current->OutOfLimit();
}

Routine AirstrikeBonus::Logic()
{
    const int cells = static_cast<int>(Slot::allActive.size());
    // The least of the three limits is taken once, so moves that `Hit` spends meanwhile do not
    // shorten the series.
    for (int strikes = std::min({SessionInfo::current->GetMovesCount(), bombsCount, cells}); strikes > 0; --strikes)
        co_yield kBetweenStrikes;
}

void AirstrikeBonus::Hit(const Handle<Slot>& slot)
{
    SessionInfo::current->BurnMove();
    int score = slot->Hit(HitReason::BombExplosion, this);
    for (const Side side : kAllSides) {
        if (const Handle<Slot> near = slot->Near(side); near && near->isActiveSlot)
            score += near->Hit(HitReason::BombExplosion, this);
    }
    ScoreEffect::ShowScore(slot->Owner().Position(), score, slot->GetColor(), kScoreScale);
}

} // namespace lorimel
