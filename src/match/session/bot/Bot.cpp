/*
 * Plays a level by itself, one tap at a time. `WatchBoard` counts the frames in which nothing
 * stirs and reports when a tap is due; `ChooseCell` then has `MovesFinder` rate the possible
 * groups, adds `Foresight` to each rating and returns the tap cell of the best. The ratings depend
 * on weights that the constructor writes into the shared `MovesConfig`, so a bot has to exist
 * before moves are rated for it.
 */
#include "match/session/bot/Bot.h"

#include "match/pieces/bombs/GrayBomb.h"
#include "match/pieces/bombs/HorVCrossGrayBomb.h"
#include "match/session/LevelRule.h"
#include "match/session/SessionAssistant.h"
#include "match/session/SessionInfo.h"
#include "match/session/bot/MovesConfig.h"
#include "match/session/bot/MovesFinder.h"
#include "match/session/goals/ILevelGoal.h"

namespace lorimel {
namespace {

/// Longer than the gap between one piece's end and the fall or the refill that follows it.
constexpr int kQuietFrames = 4;

bool IsBusy(const Handle<Slot>& slot)
{
    const Handle<ISlotContent> top = slot->GetCurrentContent();
    const Handle<IChip> chip = slot->Chip();
    return (top && top->willbeDestroyed) || (chip && (chip->falling || chip->prepareFalling || chip->otherMoving)) ||
           Slot::IsOccupied(slot);
}

// A cell is wanted when at least one goal rates it above zero, leaving out the extra that the last
// moves bring.
std::vector<Handle<Slot>> WantedCells()
{
    std::vector<Handle<Slot>> cells = Slot::ActiveSlots();
    std::erase_if(cells, [](const Handle<Slot>& cell) {
        return std::ranges::none_of(SessionInfo::current->goals,
                                    [&](const Handle<ILevelGoal>& goal) { return goal->GetAssess(*cell, false) > 0; });
    });
    return cells;
}

/// What a move's own rating overlooks: where a power-up is aimed, and the fresh chips that a group brings to the goals.
float Foresight(const Move& move, const std::vector<Handle<Slot>>& wanted)
{
    constexpr float kBlastedGoal = 6;
    constexpr float kWastedPowerUp = -30;
    constexpr float kStirredGoal = 8;

    const Handle<IChip> first = move.slots.front()->Chip();
    if (move.slots.size() == 1 && (first.Is<GrayBomb>() || first.Is<HorVCrossGrayBomb>())) {
        const auto hits = std::ranges::count_if(first->Bomb()->GetExplodeScope(), [&](const Handle<Slot>& hit) {
            return std::ranges::count(wanted, hit) > 0;
        });
        // A power-up that reaches three wanted cells gains 18. A lone rocket that reaches none
        // drops from 1 + 20 to -9, below the 2 of a plain pair, so it is kept for later.
        return hits > 0 ? kBlastedGoal * static_cast<float>(hits) : kWastedPowerUp;
    }

    const auto stirsAGoal = [&](const Handle<Slot>& slot) {
        return std::ranges::any_of(wanted, [&](const Handle<Slot>& goal) {
            // For a goal at column 4, row 5, this accepts cells in columns 3 to 5 whose row is at
            // most 6.
            return std::abs(goal->X() - slot->X()) <= 1 && slot->Y() <= goal->Y() + 1;
        });
    };
    return std::ranges::any_of(move.slots, stirsAGoal) ? kStirredGoal : 0;
}

} // namespace

Bot::Bot()
{
    MovesConfig& weights = MovesConfig::Instance();
    weights.destoryTarget = 10;
    weights.endStepWeight = 10;
    weights.destoryTile = 1;
    weights.CreateRocket = 20;
    weights.CreateBomb = 35;
    weights.CreateDisco = 50;
    weights.CreateMaybeCombination = 20;
    weights.CreateCombination = 100;
    weights.destoryRocket = 20;
    weights.destoryBomb = 30;
    weights.destoryDisco = 40;
}

bool Bot::IsPlayersTurn()
{
    // There is no session before the first level, so it is tested ahead of everything that is read
    // from it.
    const Checked<SessionInfo> session = SessionInfo::current;
    return session && session->isPlaying && session->rule->GetMode() == PlayingMode::Wait && !session->rule->matching &&
           session->mBooster.empty();
}

bool Bot::IsBoardAtRest()
{
    // A refill that is due counts as unrest only once gravity has begun. Before the first move
    // nothing falls, and waiting for the refill would keep the bot from ever making that move.
    return ISlotContent::gravityLockers.empty() &&
           std::ranges::none_of(Slot::allActive, [](const auto& cell) { return IsBusy(cell.second); }) &&
           !(SessionInfo::current->beginGravity && SessionAssistant::main->Refill().IsNeeded());
}

bool Bot::WatchBoard()
{
    // The turn is checked first because `IsBoardAtRest` reads the session without testing it. One
    // restless frame sets the count back to 0, so it takes four quiet ones in a row.
    quietFrames_ = IsPlayersTurn() && IsBoardAtRest() ? quietFrames_ + 1 : 0;
    return quietFrames_ >= kQuietFrames;
}

Handle<Slot> Bot::ChooseCell(const Allowed& allowed) const
{
    const auto isOpen = [&](const Handle<Slot>& slot) { return (!allowed || allowed(*slot)) && AcceptsTap(slot); };

    std::vector<Move> moves = MovesFinder::RateMoves(SessionInfo::current->GetMovesCount() <= SessionInfo::kLastMoves);
    // A move whose tap cell is not allowed is dropped whole, not moved to another cell of its
    // group. The tap cell is therefore settled before it is tested.
    std::erase_if(moves, [&](Move& move) {
        // A group that a covered chip starts holds together only when that chip is the one tapped.
        if (move.slots.front()->Chip()->ChipModifier())
            move.clickSlot = move.slots.front();
        return !isOpen(move.clickSlot);
    });
    const std::vector<Handle<Slot>> wanted = WantedCells();
    for (Move& move : moves)
        move.potential += Foresight(move, wanted);
    if (!moves.empty())
        return std::ranges::max_element(moves, {}, &Move::potential)->clickSlot;

    // Without a rated move the first cell that takes a tap will do, so that the level can go on.
    const std::vector<Handle<Slot>> cells = Slot::ActiveSlots();
    const auto any = std::ranges::find_if(cells, isOpen);
    return any == cells.end() ? nullptr : *any;
}

} // namespace lorimel
