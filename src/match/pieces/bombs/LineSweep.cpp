/*
 * Walks each line of a pattern one step per wave and drops a line once its next centre cell leaves
 * the active area. Callers repeat `NextWave` or `HitNextWave` until `HasEnded`; the remaining
 * sides, the step and the cells already given carry over between calls.
 */
#include "match/pieces/bombs/LineSweep.h"

#include "match/pieces/bombs/BombChip.h"
#include "match/pieces/effects/LineExplosionEffect.h"
#include "match/session/SessionInfo.h"

namespace lorimel {
namespace {

constexpr int kQuarterTurn = 2;

} // namespace

void LinePattern::Aim(const Handle<IEffect>& effect) const
{
    if (const auto lines = effect.As<LineExplosionEffect>())
        lines->SetSides(sides);
}

LineSweep::LineSweep(const LinePattern& pattern, int2 origin, int firstStep)
    : sides_(pattern.sides), offset_(pattern.offset), origin_(origin), step_(firstStep)
{
    std::erase(sides_, Side::Null);
    std::ranges::sort(sides_);
}

std::vector<int2> LineSweep::NextWave()
{
    std::vector<int2> wave;
    const auto add = [&](int2 cell) {
        // Neighbouring lines can share cells: with offset 1, Right and Top both reach the diagonal
        // between them at step 1. A first step of 0 gives the origin once for all sides.
        if (hitted_.insert(cell).second)
            wave.push_back(cell);
    };
    for (const Side side : sides_) {
        const int2 cell = origin_ + ToInt2(side) * step_;
        add(cell);
        for (int flank = 1; flank <= offset_; ++flank) {
            add(cell + ToInt2(RotateSide(side, -kQuarterTurn)) * flank);
            add(cell + ToInt2(RotateSide(side, kQuarterTurn)) * flank);
        }
    }

    ++step_;
    const area& board = SessionInfo::current->ActiveArea();
    // Only the centre cell counts, so flanks do not keep a line alive. The test follows the wave,
    // so a bomb at the edge still gives one wave outside, which `Blast` ignores.
    std::erase_if(sides_, [&](Side side) { return !board.IsItInclude(origin_ + ToInt2(side) * step_); });
    return wave;
}

void LineSweep::HitNextWave(const Handle<ILiveContent>& from)
{
    for (const int2 cell : NextWave())
        BombChip::Blast(cell, from);
}

} // namespace lorimel
