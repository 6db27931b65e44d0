/*
 * Runs the mix under a gravity lock, which leaves its scope before Kill, also when a failure is
 * reported.
 */
#include "match/pieces/mixes/IChipMix.h"

#include "match/board/content/GravityLock.h"

namespace lorimel {

Routine IChipMix::MixAnimation()
{
    co_yield NextFrame{};
}

Routine IChipMix::Process()
{
    try {
        const GravityLock lock{this};
        co_yield Destroying();
    } catch (...) {
        Faults::ReportCurrent();
    }
    Kill();
}

} // namespace lorimel
