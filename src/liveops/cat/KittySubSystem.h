/// The rules of the cat feeder: a round of stages that each feed advances, and the day's free and video feeds.
/// The daily counts start over at the first check on a new local date.
#pragma once

#include "framework/application/GlobalSystem.h"
#include "gamedata/inventory/ItemData.h"
#include "ui/reward/AddGoodData.h"

#include <vector>

namespace lorimel {

struct StorageCatData;

class KittySubSystem final : public GlobalSystem<KittySubSystem> {
public:
    /// The hearts of the feeder, and the most goods in a reward. The round has one stage more.
    static constexpr int StageCount = 5;

    StorageCatData& GetStorage() const;

    /// 0 before the first feed.
    int GetStage() const;
    int AddStage();
    std::vector<ItemData> GetCurrentReward() const;
    /// A feed: the next stage, and its reward given at once, in the step that counts the feed, so that a game cut
    /// off while the reward shows keeps it. Gives the reward as the windows show it, already credited.
    RewardList Feed();

    /// The price of a paid feed, in coins.
    int GetCostGem() const;

    /// The first check of a day is true, whatever the allowance.
    bool CheckFree();
    void CountFree();
    void ResetFree();

    /// Whether a video feed is allowed now. The first check of a day is false.
    bool CheckRV();
    void CountRV();
    void ResetRV();
    int GetMaxRVCount() const;
    int GetLeftRVCount() const;
    double GetLeftCDSecond() const;

    void ResetAll();
};

} // namespace lorimel
