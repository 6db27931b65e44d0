/*
 * Adds one entry to the shared list of lockers per lock and removes one on release, so a holder
 * with two locks stays listed until both let go.
 */
#include "match/board/content/GravityLock.h"

#include "match/board/content/ISlotContent.h"

namespace lorimel {

GravityLock::GravityLock(Handle<ILiveContent> holder) : holder_(std::move(holder))
{
    ISlotContent::gravityLockers.push_back(holder_);
}

void GravityLock::Release()
{
    auto& lockers = ISlotContent::gravityLockers;
    if (const auto entry = std::ranges::find(lockers, std::exchange(holder_, {})); entry != lockers.end())
        lockers.erase(entry);
}

} // namespace lorimel
