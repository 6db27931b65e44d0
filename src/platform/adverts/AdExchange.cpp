/*
 * Simulates loading and showing adverts with a set of loaded slots, a table of supplies and a
 * short history for each network. Load and Show note the call at once, then settle the outcome
 * later, from the supply in force at that moment.
 */
#include "platform/adverts/AdExchange.h"

#include "engine/core/BoundedQueue.h"
#include "engine/core/RunSingletons.h"
#include "platform/AnswerLater.h"
#include "platform/adverts/PlaceholderAdvert.h"

#include <map>
#include <set>
#include <utility>

namespace lorimel::AdExchange {
namespace {

constexpr std::size_t kHistoryLength = 64;

struct Simulation {
    std::set<Slot> loaded;
    std::map<std::string, Supply> supplies;
    std::map<std::string, std::vector<std::string>> history;
};

Simulation& State()
{
    return RunSingleton<Simulation>::Instance();
}

void Note(const char* action, const Slot& slot)
{
    PushDroppingOldest(State().history[slot.network], kHistoryLength, action + slot.placement);
}

} // namespace

void Load(const Slot& slot, std::function<void(bool)> answer)
{
    Note("load ", slot);
    AnswerLater([slot, answer = std::move(answer)] {
        // FailingShow counts as filled here: the load succeeds, and it is the showing that fails.
        const bool filled = SupplyOf(slot) != Supply::NoFill;
        if (filled)
            State().loaded.insert(slot);
        answer(filled);
    });
}

bool IsLoaded(const Slot& slot)
{
    return State().loaded.contains(slot);
}

void Unload(const Slot& slot)
{
    State().loaded.erase(slot);
}

void Show(const Slot& slot, ShowEvents events)
{
    Note("show ", slot);
    // Done at the call, not when the advert plays, so IsLoaded is false as soon as Show returns.
    Unload(slot);
    AnswerLater([slot, events = std::move(events)] {
        if (SupplyOf(slot) == Supply::FailingShow)
            PlaceholderAdvert::Fail(events);
        else
            PlaceholderAdvert::Play(slot.rewarded, events);
    });
}

void SetSupply(Supply supply, const std::string& networkOrPlacement)
{
    if (networkOrPlacement.empty())
        State().supplies.clear();
    // A call without a name has just emptied the table, so its entry, under the empty name, is the
    // only one left.
    State().supplies[networkOrPlacement] = supply;
}

Supply SupplyOf(const Slot& slot)
{
    // The narrowest name wins: with "Admob" at NoFill and its placement "p1" at Fill, "p1" fills,
    // while a placement with no entry of its own does not.
    for (const std::string& name : {slot.placement, slot.network, std::string{}}) {
        if (const auto found = State().supplies.find(name); found != State().supplies.end())
            return found->second;
    }
    return Supply::Fill;
}

std::vector<std::string> TakeHistory(const std::string& network)
{
    return std::exchange(State().history[network], {});
}

} // namespace lorimel::AdExchange
