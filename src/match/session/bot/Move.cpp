/*
 * Rates one tappable group and picks the cell to tap. The constructor does all the work: it sums
 * what the goals give for each cell, a bonus for size or bombs, and then either the obstacles
 * beside plain chips or the effect of power-ups. The result is a snapshot of the board, the goals
 * and the `MovesConfig` weights at that moment, so the weights must be set beforehand. A search
 * that finds a favourable cell sets `clickSlot`; otherwise it is drawn at random.
 */
#include "match/session/bot/Move.h"

#include "gamedata/tables/StoreManager.h"
#include "match/board/kit/Chance.h"
#include "match/pieces/bombs/GrayBomb.h"
#include "match/pieces/bombs/HorVCrossGrayBomb.h"
#include "match/pieces/bombs/NodeGrayBomb.h"
#include "match/pieces/chips/SimpleChip.h"
#include "match/session/SessionInfo.h"
#include "match/session/bot/MovesConfig.h"
#include "match/session/goals/ILevelGoal.h"
#include "sdk/core/DebugUtil.h"

namespace lorimel {
namespace {

// The smallest groups that earn each power-up's weight; `SizeBonus` tests them from the largest
// down.
constexpr std::size_t kRocketGroup = 5;
constexpr std::size_t kBombGroup = 7;
constexpr std::size_t kDiscoGroup = 9;

/// The `destroyType` of the elements that a match beside them hits.
constexpr int kHitFromBeside = 2;

const MovesConfig& Weights()
{
    return MovesConfig::Instance();
}

float Assess(const Slot& slot, bool endStep)
{
    float sum = 0;
    for (const Handle<ILevelGoal>& goal : SessionInfo::current->goals)
        sum += goal->GetAssess(slot, endStep);
    return sum;
}

// Only the topmost content counts, so an obstacle beneath something else is not seen. An empty
// handle is accepted, since a cell at the edge has no neighbour on some sides.
bool ShowsObstacle(const Handle<Slot>& slot)
{
    const Handle<ISlotContent> top = slot ? slot->GetCurrentContent() : nullptr;
    if (top && top->elementId <= 0) {
        DebugUtil::Log("elementid =======>:{}", top->elementId);
        return false;
    }
    const auto element = top ? StoreManager::Instance().GetMatchElementById(top->elementId) : nullptr;
    return element && element->destroyType == kHitFromBeside;
}

} // namespace

// The group must not be empty: its first chip decides how the whole is rated, and the tap cell is
// drawn from it.
Move::Move(SlotGroup group, bool endStep) : slots(std::move(group))
{
    for (const Handle<Slot>& slot : slots) {
        const float unit = Assess(*slot, false);
        DebugUtil::Log("=============> Unit  :  {}", unit);
        potential += unit + Weights().destoryTile;
    }
    potential += SizeBonus();

    if (!slots.front()->Chip().Is<SimpleChip>()) {
        RateBombs(endStep);
    } else {
        potential += RateObstaclesBeside(endStep);
        if (slots.size() >= kRocketGroup)
            LookforFutureCombine();
    }
    if (!clickSlot)
        clickSlot = GetRandom(slots);
}

std::string Move::ToString() const
{
    return fmt::format("Move Count:{} Potential:{}", slots.size(), potential);
}

// Only the highest threshold reached pays: nine cells earn `CreateDisco` alone, not the two lesser
// weights as well.
float Move::SizeBonus() const
{
    if (slots.size() >= kDiscoGroup)
        return Weights().CreateDisco;
    if (slots.size() >= kBombGroup)
        return Weights().CreateBomb;
    if (slots.size() >= kRocketGroup)
        return Weights().CreateRocket;

    const Handle<IChip> first = slots.front()->Chip();
    if (!first->Bomb())
        return 0;
    // The first chip's kind sets the rate for the whole group. With the bot's weights, two cells
    // that start with a rocket give 2 * 20 = 40, whatever the second one holds.
    const float each = first.Is<GrayBomb>()       ? Weights().destoryBomb
                       : first.Is<NodeGrayBomb>() ? Weights().destoryDisco
                                                  : Weights().destoryRocket;
    return each * static_cast<float>(slots.size());
}

// An obstacle is counted once for every cell of the group that it touches, so one that borders two
// chips adds its value twice.
float Move::RateObstaclesBeside(bool endStep) const
{
    float sum = 0;
    for (const Handle<Slot>& slot : slots) {
        for (const Side side : kAllSides) {
            if (const Handle<Slot> near = slot->Near(side); ShowsObstacle(near))
                sum += Assess(*near, endStep) + Weights().destoryTile;
        }
    }
    return sum;
}

void Move::RateBombs(bool endStep)
{
    if (slots.size() > 1) {
        potential += Weights().CreateCombination;
        const auto isMoreThanRocket = [](const Handle<Slot>& slot) {
            return slot->Chip().Is<NodeGrayBomb>() || slot->Chip().Is<GrayBomb>();
        };
        // The tapped cell is searched for only when the group has nothing but rockets; with a
        // stronger bomb in it, the choice is left to chance.
        if (std::ranges::none_of(slots, isMoreThanRocket))
            LookForDoubleRocketClickSlot(endStep);
        return;
    }

    const Handle<IChip> bomb = slots.front()->Chip();
    if (!bomb.Is<GrayBomb>() && !bomb.Is<HorVCrossGrayBomb>())
        return;
    // The blast of a lone bomb or rocket is credited only with the obstacles in it, and only with
    // what the goals give for them.
    for (const Handle<Slot>& hit : bomb->Bomb()->GetExplodeScope()) {
        if (ShowsObstacle(hit))
            potential += Assess(*hit, endStep);
    }
}

void Move::LookforFutureCombine()
{
    std::vector<Handle<Slot>> bombs = Slot::ActiveSlots();
    std::erase_if(bombs, [](const Handle<Slot>& slot) { return !ShowsBomb(*slot); });
    if (bombs.empty())
        return;

    // Above or below a bomb is best, since the two then stay together as they fall.
    const auto remoteness = [&bombs](const Handle<Slot>& slot) {
        // The bombs are known not to be empty, so this start value is always replaced. A cell
        // directly above or below a bomb yields 0 and one directly to its side yields 1; both earn
        // the bonus below, but the first is preferred.
        int least = std::numeric_limits<int>::max();
        for (const Handle<Slot>& bomb : bombs) {
            const int distance = slot->position.FourSideDistanceTo(bomb->position);
            least = std::min(least, distance == 1 && slot->X() == bomb->X() ? 0 : distance);
        }
        return least;
    };
    // The nearest cell is chosen even when every bomb is far away; just the bonus depends on
    // touching one.
    clickSlot = *std::ranges::min_element(slots, {}, remoteness);
    if (remoteness(clickSlot) <= 1)
        potential += Weights().CreateMaybeCombination;
}

void Move::LookForDoubleRocketClickSlot(bool endStep)
{
    // If no rocket scores above 0, as with all weights at 0 and no goal in line, `clickSlot` stays
    // empty and the constructor draws one.
    float best = 0;
    for (const Handle<Slot>& rocket : slots) {
        float score = 0;
        for (const auto& [position, slot] : Slot::all) {
            const bool inLine = position.x == rocket->X() || position.y == rocket->Y();
            // The group's own cells are left out. On a full 9 by 9 board, two rockets side by side
            // have 7 other cells in the row and 8 in the column, so at a weight of 20 either
            // scores 300 before goals are added.
            if (inLine && std::ranges::find(slots, slot) == slots.end())
                score += Assess(*slot, endStep) + Weights().destoryRocket;
        }
        if (score > best) {
            best = score;
            clickSlot = rocket;
            DebugUtil::Log("double rocket:{}", score);
        }
    }
    potential += best;
}

} // namespace lorimel
