/// The simulation behind all five advert networks. It contacts nobody: a load is filled on the next frame, and what it
/// shows is the game's own placeholder.
#pragma once

#include <compare>
#include <functional>
#include <string>
#include <vector>

namespace lorimel::AdExchange {

/// Where one advert can be held ready.
struct Slot {
    std::string network;
    std::string placement;
    bool rewarded = false;

    auto operator<=>(const Slot&) const = default;
};

/// Any of them may be empty. A showing ends in exactly one of `closed` and `failed`.
struct ShowEvents {
    std::function<void()> opened;
    std::function<void()> clicked;
    /// The advert was seen to its end. `closed` follows.
    std::function<void()> completed;
    std::function<void()> closed;
    std::function<void()> failed;
};

enum class Supply { Fill, NoFill, FailingShow };

inline constexpr char kNoFill[] = "no fill";
inline constexpr char kShowFailed[] = "the advert could not be shown";

void Load(const Slot& slot, std::function<void(bool filled)> answer);
bool IsLoaded(const Slot& slot);
void Unload(const Slot& slot);

/// Uses the slot's advert up.
void Show(const Slot& slot, ShowEvents events);

/// How a network or a single placement behaves from now on; with no name, all of them.
void SetSupply(Supply supply, const std::string& networkOrPlacement = {});
Supply SupplyOf(const Slot& slot);

/// The latest loads and showings, oldest first, as "load PLACEMENT" and "show PLACEMENT". Taking them forgets them.
std::vector<std::string> TakeHistory(const std::string& network);

} // namespace lorimel::AdExchange
