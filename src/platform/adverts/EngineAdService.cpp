/*
 * Gives the game an advert service over the simulated exchange with no load call of its own: once
 * Initialize has run, a placement is ready unless the exchange reports NoFill for it.
 */
#include "platform/adverts/EngineAdService.h"

#include "platform/adverts/AdExchange.h"

#include <memory>

namespace lorimel::EngineAdService {
namespace {

bool initialized = false;

AdExchange::Slot SlotOf(const std::string& placement)
{
    return {"EngineAds", placement, placement == "rewardedVideo"};
}

} // namespace

bool IsSupported()
{
    return true;
}

bool IsInitialized()
{
    return initialized;
}

void Initialize(const std::string&)
{
    initialized = true;
}

bool IsReady(const std::string& placement)
{
    return initialized && AdExchange::SupplyOf(SlotOf(placement)) != AdExchange::Supply::NoFill;
}

void Show(const std::string& placement, std::function<void(ShowResult)> onResult)
{
    // Shared by two handlers, since the outcome is known only at closing: completed then closed
    // gives Finished, closed alone gives Skipped.
    const auto result = std::make_shared<ShowResult>(ShowResult::Skipped);
    AdExchange::Show(SlotOf(placement), {.completed = [result] { *result = ShowResult::Finished; },
                                         .closed = [result, onResult] { onResult(*result); },
                                         .failed = [onResult] { onResult(ShowResult::Failed); }});
}

} // namespace lorimel::EngineAdService
