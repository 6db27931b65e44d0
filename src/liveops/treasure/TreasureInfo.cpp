/*
 * Reads and writes the treasure run's state straight in the save record, keeping no copy of its
 * own. The levels are stored as one comma-joined string, and each chest as its own 0 or 1 field.
 */
#include "liveops/treasure/TreasureInfo.h"

#include "framework/shell/GameBase.h"
#include "framework/text/StringUtils.h"
#include "sdk/core/storage/records/StorageDeco.h"

#include <fmt/format.h>

namespace lorimel {

namespace {

// Position is the chest number less one, so chest 1 is at index 0. A number outside 1 to 3 makes
// `at` throw.
constexpr std::array kChestFlags{&StorageTreasureData::isCollectTreasure1, &StorageTreasureData::isCollectTreasure2,
                                 &StorageTreasureData::isCollectTreasure3};

} // namespace

StorageTreasureData& TreasureInfo::GetTreasureStorageMgr() const
{
    return GameBase::mStorageDeco().treasureData;
}

RandomLevelHelper::Run TreasureInfo::treasureLevels() const
{
    const std::vector<int> saved = StringUtils::StringToIntList(GetTreasureStorageMgr().treasureLevelstr.Get());
    // Zero-filled first, so a short or empty saved list leaves zeros at the end, and numbers
    // beyond the run's size are dropped.
    RandomLevelHelper::Run run{};
    std::copy_n(saved.begin(), std::min(saved.size(), run.size()), run.begin());
    return run;
}

void TreasureInfo::SetTreasureLevels(const RandomLevelHelper::Run& run)
{
    GetTreasureStorageMgr().treasureLevelstr = fmt::format("{}", fmt::join(run, ","));
}

bool TreasureInfo::IsCollected(int chest) const
{
    return GetTreasureStorageMgr().*kChestFlags.at(chest - 1) == 1;
}

void TreasureInfo::SetCollected(int chest, bool collected)
{
    GetTreasureStorageMgr().*kChestFlags.at(chest - 1) = collected ? 1 : 0;
}

} // namespace lorimel
