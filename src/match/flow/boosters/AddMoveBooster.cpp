#include "match/flow/boosters/AddMoveBooster.h"

namespace lorimel {

// TODO(AddMoveBooster): queueing and playing.
void AddMoveBooster::Queue(int moves) {}

Routine AddMoveBooster::Logic()
{
    co_return;
}

} // namespace lorimel
