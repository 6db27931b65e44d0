#include "match/pieces/reactions/Reaction.h"

#include <algorithm>

namespace lorimel {
namespace {

/// Those of equal priority keep their order.
template <class... Kinds>
std::vector<std::shared_ptr<Reaction>> ByPriority()
{
    std::vector<std::shared_ptr<Reaction>> sorted;
    const std::initializer_list<std::shared_ptr<Reaction>> reactions{std::make_shared<Kinds>()...};
    for (const std::shared_ptr<Reaction>& reaction : reactions)
        sorted.insert(std::ranges::upper_bound(sorted, reaction->GetPriority(), {}, &Reaction::GetPriority), reaction);
    return sorted;
}

} // namespace

std::vector<std::shared_ptr<Reaction>> Reaction::GetReactions()
{
    // TODO(Reaction): IceReaction, SlimeReaction, ShellReaction, RainbowSheepReaction, SodaReaction, EggReaction,
    // BoxReaction, BulbReaction, WatermelonReaction, DiscolorElementReaction, HomochromyBookrackReaction.
    return ByPriority<>();
}

} // namespace lorimel
