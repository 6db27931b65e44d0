/// The rules of the prize wheel: prices, the draw, and the gifts for many spins. All its state is in the save.
///
/// A spin stays "unsettled" from the payment until its prize, and any gift that it earned, have been claimed. That is
/// saved, so a spin that is cut short is taken up again when the wheel next opens.
#pragma once

#include "gamedata/inventory/ItemData.h"
#include "gamedata/tables/ActivityTables.h"
#include "gamedata/tables/CachedTable.h"

#include <optional>

namespace lorimel {

struct StorageSpin;

namespace PrizeWheel {

inline constexpr int kCellCount = 8;
inline constexpr int kGiftCount = 2;

StorageSpin& Record();
bool IsUnlocked();

/// Starts the day's prices over if this is a new day, and says whether it was.
bool BeginDay();

/// The price of the spin after that many today. The last row serves for all later ones.
const TableWheel_Expend& GetSpinCost(int currentCount);
const TableWheel_Expend& NextCost();

int GetRandomRewardIndex(bool isVip, bool isFree);

/// Counts a spin that has been paid for, and gives the cell that it wins.
int Draw(bool isFree);

bool IsUnsettled();
std::optional<ItemData> UnclaimedPrize();
void OnPrizeClaimed();

/// The next gift, if the spins stand exactly at its count.
Checked<const TableWheelProgress_Reward> DueGift();
void OnGiftClaimed(int giftId);
void Settle();

/// From 0 to 1, on the way to the last gift.
float Progress();
/// Starts the gifts over once the last has been reached, and says whether it did.
bool CheckResetSpinProgress();

} // namespace PrizeWheel

} // namespace lorimel
