#pragma once

#include "ads/offers/VideoDialog.h"

namespace lorimel {

class BoundChildren;

/// Offers the day's reward for a video: two of the data's icon, after some coins when its tag is `kWithCoinsTag`.
class GameDailyAwardVideoPanelController final : public VideoDialog {
public:
    /// What it binds by path, for the content check.
    static const BoundChildren kBoundChildren;

    static constexpr int kWithCoinsTag = 6;

private:
    void Initialize() override;
    void Fill() override;
    void SetIcon(const std::string& iconPath, int count);
};

} // namespace lorimel
