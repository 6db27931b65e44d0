/*
 * Runs the obstacles' reactions once the move counter shows that the awaited move was spent. Load
 * fills a lasting list, Arm copies it together with the session's own reactors, and RunIfDue
 * empties that copy, so Arm must come again before each further run.
 */
#include "match/session/rule/MoveReactions.h"

#include "match/pieces/PieceRoles.h"
#include "match/pieces/reactions/Reaction.h"
#include "match/session/SessionInfo.h"

namespace lorimel {

void MoveReactions::Load()
{
    reactions_.clear();
    for (const std::shared_ptr<Reaction>& reaction : Reaction::GetReactions())
        reactions_.push_back([reaction] { return reaction->React(); });
}

void MoveReactions::Arm()
{
    const SessionInfo& session = *SessionInfo::current;
    // With 20 moves left, 19 is awaited; any other count leaves the list armed.
    eachMoveReaction_ = session.GetMovesCount() - 1;
    reactors_ = reactions_;
    for (const Handle<IReactionProvider>& provider : session.reactions) {
        if (provider)
            reactors_.push_back(provider->GetReactorLogic());
    }
}

void MoveReactions::RunIfDue()
{
    if (eachMoveReaction_ != SessionInfo::current->GetMovesCount())
        return;
    for (const Reactor& reactor : std::exchange(reactors_, {})) {
        // A reaction that fails must not take the level with it.
        Guard([&] {
            for (Routine logic = reactor(); logic.Step();) {
            }
        });
    }
}

} // namespace lorimel
