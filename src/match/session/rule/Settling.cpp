#include "match/session/rule/Settling.h"

#include "match/board/kit/Timing.h"
#include "match/pieces/chips/IngredientChip.h"
#include "match/pieces/chips/SimpleChip.h"
#include "match/session/LevelRule.h"
#include "match/session/PieceRoles.h"

namespace lorimel::Settling {
namespace {

/// Lets what a move set off get going before it is looked for.
constexpr Seconds kHeadStart{0.05};
constexpr float kRestSeconds = 1;
constexpr float kStuckSeconds = 0.2f;

template <class Piece, class Test>
While WhileAny(Test test)
{
    return {[test] {
        return ILiveContent::Contains<Piece>([&](const Handle<Piece>& piece) { return std::invoke(test, *piece); });
    }};
}

/// Asks each chip of the kind whether it has somewhere to fall, and waits for the last to say no.
template <class Chip>
Routine LetFall()
{
    for (const Handle<Chip>& chip : ILiveContent::GetAll<Chip>())
        chip->prepareFalling = true;
    co_yield WhileAny<Chip>(&Chip::prepareFalling);
    co_yield WhileAny<Chip>(&Chip::falling);
}

/// Gives up on an ingredient that has a clear way to a collector but never takes it, as one does that lies on a big
/// ingredient of which only half has room to fall.
Until WaitForCollections()
{
    const While isDue = WhileAny<IngredientChip>(&IngredientChip::willBeCollected);
    const While isFalling = WhileAny<IngredientChip>(&IngredientChip::falling);
    const Until isStuck =
        WaitWithDelay([isFalling] { return !isFalling.busy() && ISlotContent::gravityLockers.empty(); }, kStuckSeconds);
    return {[isDue, isStuck] { return !isDue.busy() || isStuck.done(); }};
}

} // namespace

While WaitForDyingPieces()
{
    return {[] {
        return std::ranges::any_of(ISlotContent::gravityLockers, [](const Handle<ILiveContent>& locker) {
            const Handle<ISlotContent> piece = locker.As<ISlotContent>();
            return piece && piece->willbeDestroyed;
        });
    }};
}

While WaitForLockers()
{
    return {[] { return !ISlotContent::gravityLockers.empty(); }};
}

Routine WaitForIngredint()
{
    if (!ILiveContent::Contains<IngredientChip>())
        co_return;
    LevelRule::Log("Waiting For Ingredint Falling");
    co_yield kHeadStart;
    co_yield LetFall<IngredientChip>();
    co_yield WaitForCollections();
    co_yield LetFall<IngredientChip>();
}

Routine WaitHydrantFire()
{
    if (!ILiveContent::Contains<IFiresAfterMove>())
        co_return;
    LevelRule::Log("Waiting For Hydrant Fire");
    co_yield kHeadStart;
    co_yield WhileAny<IFiresAfterMove>(&IFiresAfterMove::IsPrepareFire);
}

Routine WaitForChips()
{
    co_yield LetFall<SimpleChip>();
    const auto someChipRests = [] {
        return !ILiveContent::Contains<IChip>() ||
               ILiveContent::Contains<IChip>([](const Handle<IChip>& chip) { return !chip->falling; });
    };
    co_yield WaitWithDelay(someChipRests, kRestSeconds);
}

} // namespace lorimel::Settling
