#pragma once

#include "ads/offers/VideoDialog.h"

namespace lorimel {

/// Offers the day's reward for a video: two of the data's icon, after some coins when its tag is `kWithCoinsTag`.
class GameDailyAwardVideoPanelController final : public VideoDialog {
public:
    static constexpr int kWithCoinsTag = 6;

private:
    void Initialize() override;
    void Fill() override;
    void SetIcon(const std::string& iconPath, int count);
};

} // namespace lorimel
