#pragma once

#include "gamedata/inventory/GoodId.h"
#include "ui/currency/UICurrencyGroup.h"
#include "ui/reward/AddGoodData.h"

namespace lorimel {

/// The bar of lives, coins and stars. A window adds it to its child "UICurrencyGroup". It shows the amounts of that
/// moment until UpdateAllLabel is called, so that a reward can be credited first and be seen to arrive later.
class PublicTitleBar final : public UICurrencyGroup {
public:
    void UpdateAllLabel();
    void UpdateEnergy();
    void UpdateCoin();
    void UpdateStar();

    /// Sets the counters of these gains back to what the player had before them, so that goods credited beforehand
    /// are still seen to arrive. The other counters stay as they are.
    void ShowBefore(const RewardList& gains);

    void Show(bool star, bool coin, bool energy);

    /// A clickable bar follows the inventory and the clock by itself, and opens the shop, the star tip and the lives.
    void SetClicked(bool click);

    /// The icon that those goods fly to; empty for goods without a counter.
    Handle<SceneObject> TargetOf(GoodId goods) const;

    /// The burst on the counter of those goods, with their sound. Goods without a counter get the sound alone.
    void PlayArrival(GoodId goods) const;
    static void PlayArrivalSound(GoodId goods);

private:
    void Initialize() override;
    void OnUpdate() override;
    void EnergyButtonClicked() override;
    void CoinButtonClicked() override;
    void StarButtonClicked() override;

    void datachanged(GoodId goods, int count, bool delay);
    /// The line of lives for that many lives, or for infinite lives that last that many seconds more.
    void ShowLives(int lives, bool infinite, int infiniteSeconds);

    bool clicked_ = false;
    float sumTime_ = 0;
};

} // namespace lorimel
