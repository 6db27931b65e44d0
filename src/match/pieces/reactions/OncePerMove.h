#pragma once

#include "match/board/content/ILiveContent.h"
#include "match/pieces/reactions/Reaction.h"

namespace lorimel {

/// Lets a piece take one hit a move from the matches beside it, and one from each bomb, mix or booster.
class OncePerMove {
public:
    /// True the first time in a move that it is asked about that source. No source stands for the matches. Sources
    /// are told apart by identity, so one that has died since is still known.
    bool Admit(const Handle<ILiveContent>& source = {})
    {
        if (HasSeen(source))
            return false;
        sources_.push_back(source.Id());
        return true;
    }

    bool HasSeen(const Handle<ILiveContent>& source = {}) const
    {
        return std::ranges::find(sources_, source.Id()) != sources_.end();
    }

    void Reset() { sources_.clear(); }

private:
    std::vector<ObjectId> sources_;
};

/// Tells every piece of a class that a move is over, which is where it resets its OncePerMove:
///
///     using EggReaction = MoveEndReaction<Egg>;
template <class Piece>
class MoveEndReaction final : public Reaction {
public:
    Routine React() override
    {
        for (const Handle<Piece>& piece : ILiveContent::GetAll<Piece>())
            piece->OnMoveEnded();
        co_return;
    }
};

} // namespace lorimel
