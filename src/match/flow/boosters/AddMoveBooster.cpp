/*
 * Queues a booster with a chosen number of moves, and on its turn pays them out one by one before
 * placing its bombs. `Queue` sets the count on the booster taken from the templates, and `Logic`
 * reads it when the booster runs.
 */
#include "match/flow/boosters/AddMoveBooster.h"

#include "gamedata/family/MatchCue.h"
#include "gamedata/inventory/GoodId.h"
#include "match/board/Slot.h"
#include "match/board/kit/KitUtils.h"
#include "match/board/scene/FieldAssistant.h"
#include "match/board/scene/TemplateAssistant.h"
#include "match/flow/boosters/AddBombBooster.h"
#include "match/session/SessionInfo.h"
#include "sdk/core/DebugUtil.h"

namespace lorimel {

namespace {

constexpr MatchCue kMoveAdded = MatchCue::Named("AddMoveBooster.MoveAdded");
constexpr Seconds kBeforeMoves{0.1};
/// For all the moves together.
constexpr double kAddingSeconds = 0.2;
constexpr Seconds kAfterMoves{0.2};

} // namespace

void AddMoveBooster::Queue(int moves, int goodsId)
{
    const auto& boosters = TemplateAssistant::main->gameBoosters;
    auto booster = GetValue(boosters, goodsId).As<AddMoveBooster>();
    if (!booster) {
        // What was paid for is given all the same, as the plain one.
        DebugUtil::LogError("Goods {} is no booster that adds moves", goodsId);
        booster = boosters.at(static_cast<int>(GoodId::PlayOn)).As<AddMoveBooster>();
    }
    booster->movesCount = moves;
    SessionInfo::current->mBooster.push_back(booster);
}

Routine AddMoveBooster::Logic()
{
    co_yield kBeforeMoves;
    for (int move = 0; move < movesCount; ++move) {
        kMoveAdded.PlaySound();
        SessionInfo::current->AddMove();
        // The time is shared out: 5 moves wait 0.04 seconds each, 10 wait 0.02. With no moves the
        // loop is skipped, and so is the division.
        co_yield Seconds{kAddingSeconds / movesCount};
    }
    co_yield kAfterMoves;

    for (const Handle<IChip>& reference : bombReference) {
        const Handle<IChip> bomb = FieldAssistant::main->Add(reference).As<IChip>();
        if (!bomb)
            break;
        co_yield AddBombBooster::Present(bomb, kMoveAdded);
    }
}

} // namespace lorimel
