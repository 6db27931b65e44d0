/*
 * Builds the fixed set of obstacle reactions and sorts it by priority. GetReactions names the
 * classes, and ByPriority makes a new instance of each on every call.
 */
#include "match/pieces/reactions/Reaction.h"

#include "match/pieces/obstacles/big/HomochromyBookrack.h"
#include "match/pieces/obstacles/big/RainbowSheep.h"
#include "match/pieces/obstacles/big/SodaBottle.h"
#include "match/pieces/obstacles/blocks/Slime.h"
#include "match/pieces/obstacles/boxes/Box.h"
#include "match/pieces/obstacles/covers/Ice.h"
#include "match/pieces/obstacles/falling/Bulb.h"
#include "match/pieces/obstacles/falling/DiscolorElement.h"
#include "match/pieces/obstacles/falling/Egg.h"
#include "match/pieces/obstacles/falling/Shell.h"
#include "match/pieces/obstacles/falling/Watermelon.h"

#include <algorithm>

namespace lorimel {
namespace {

/// Those of equal priority keep their order.
template <class... Kinds>
std::vector<std::shared_ptr<Reaction>> ByPriority()
{
    std::vector<std::shared_ptr<Reaction>> sorted;
    const std::initializer_list<std::shared_ptr<Reaction>> reactions{std::make_shared<Kinds>()...};
    // upper_bound finds the place behind all entries of the same priority, which keeps ties in the
    // listed order: priorities 1, 0, 1 end up as 0, first 1, second 1.
    for (const std::shared_ptr<Reaction>& reaction : reactions)
        sorted.insert(std::ranges::upper_bound(sorted, reaction->GetPriority(), {}, &Reaction::GetPriority), reaction);
    return sorted;
}

} // namespace

std::vector<std::shared_ptr<Reaction>> Reaction::GetReactions()
{
    // Among equal priorities this order is the running order, so moving a name can change play.
    return ByPriority<IceReaction, SlimeReaction, ShellReaction, RainbowSheepReaction, SodaReaction, EggReaction,
                      BoxReaction, BulbReaction, WatermelonReaction, DiscolorElementReaction,
                      HomochromyBookrackReaction>();
}

} // namespace lorimel
