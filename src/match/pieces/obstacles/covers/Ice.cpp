/*
 * The ice shares one outline, rebuilt from the cells of all ice still standing whenever a piece
 * starts or is destroyed. The first piece to need the outline makes it from its template. A hit
 * also raises a shared flag, which the reaction lowers.
 */
#include "match/pieces/obstacles/covers/Ice.h"

#include "match/board/content/ContentAnimator.h"
#include "match/board/outline/SlotRenderer.h"
#include "match/board/scene/FieldAssistant.h"
#include "match/pieces/GuardDestroying.h"
#include "match/pieces/reactions/AdjacentMatch.h"

namespace lorimel {

void Ice::Initialize()
{
    ChipCover::Initialize();
    BreakAtAdjacentMatches(*this, WhenCaged::Listen);
}

int Ice::Hit(HitReason reason, const Handle<ILiveContent>&, bool)
{
    crushed = true;
    return ChipCover::Hit(reason);
}

Routine Ice::Destroying()
{
    GuardDestroying([this] { Rebuild(); });
    co_yield animator->PlayAndWait("Destroying");
}

void Ice::Rebuild()
{
    if (!slot)
        return;
    if (!renderer) {
        renderer = Content::Emit(outline_);
        renderer->Owner().SetParent(FieldAssistant::main->sceneFolder);
        renderer->Owner().ResetLocalPose();
    }
    std::vector<int2> cells;
    for (const Handle<Ice>& ice : GetAll<Ice>()) {
        // Ice that is being destroyed is passed over, so the outline can shrink without waiting
        // for the animation to end.
        if (ice->slot && !ice->IsDestroying())
            cells.push_back(ice->slot->position);
    }
    renderer->Rebuild(std::move(cells));
}

Routine IceReaction::React()
{
    Ice::crushed = false;
    co_return;
}

} // namespace lorimel
