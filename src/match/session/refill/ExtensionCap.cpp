#include "match/session/refill/ExtensionCap.h"

#include "engine/core/Random.h"
#include "match/board/Slot.h"
#include "match/board/generation/ElementId.h"
#include "match/session/refill/SlotGenerator.h"

namespace lorimel {
namespace {

/// The chance that a pass over the draws picks any one of them. Passing several times spreads the exchanges evenly.
constexpr int kPickPercent = 20;
constexpr float kPickChance = kPickPercent / 100.0f;

/// Lets `exchange` replace `count` of the draws that `isCandidate` accepts, or as many as there are; `picks` says
/// whether the one in hand goes.
template <class IsCandidate, class Picks, class Exchange>
void ExchangeSome(BoardRefill::Drops& draws, int count, IsCandidate isCandidate, Picks picks, Exchange exchange)
{
    for (bool candidatesLeft = true; count > 0 && candidatesLeft;) {
        candidatesLeft = false;
        for (auto& [column, ids] : draws) {
            for (int& id : ids) {
                if (count == 0 || !isCandidate(id))
                    continue;
                if (picks()) {
                    id = exchange(column);
                    --count;
                } else {
                    candidatesLeft = true;
                }
            }
        }
    }
}

} // namespace

int ExtensionCap::CountOnBoard() const
{
    if (extension_.elementId <= 0)
        return 0;
    return static_cast<int>(std::ranges::count_if(Slot::allActive, [this](const auto& cell) {
        const Handle<IChip> chip = cell.second->Chip();
        return chip && chip->elementId == extension_.elementId;
    }));
}

ExtensionCap::Correction ExtensionCap::Correct(int drawn, int onBoard) const
{
    const int total = drawn + onBoard;
    Correction correction{std::max(total - extension_.max, 0), std::max(extension_.min - total, 0)};

    const int overBudget = drawn + correction.addCount - correction.reduceCount - extension_.amount;
    if (overBudget <= 0)
        return correction;
    if (overBudget < correction.addCount)
        return {0, correction.addCount - overBudget};
    return {drawn - extension_.amount, 0};
}

void ExtensionCap::Apply(BoardRefill::Drops& draws, int drawn, const BoardRefill::Generators& generators,
                         Rng& random) const
{
    const int special = extension_.elementId;
    if (special == GeneratorExtension::kNone || extension_.min < 1 || extension_.max <= extension_.min)
        return;

    const Correction correction = Correct(drawn, CountOnBoard());
    const auto isSpecial = [special](int id) { return ElementOf(id) == special; };
    const auto drawPlainChip = [&generators](int column) {
        int specials = 0;
        return generators.at(column)->Group().GenerateSingle(specials, false);
    };
    // Thinning draws on the game's chance, topping up on the refill's own.
    ExchangeSome(draws, correction.reduceCount, isSpecial, [] { return Random::Value() < kPickChance; }, drawPlainChip);
    ExchangeSome(
        draws, correction.addCount, std::not_fn(isSpecial), [&random] { return random.Range(0, 100) < kPickPercent; },
        [special](int) { return special; });
}

} // namespace lorimel
