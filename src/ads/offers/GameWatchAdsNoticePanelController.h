#pragma once

#include "ads/offers/VideoDialog.h"

namespace lorimel {

/// Says whether the video for extra moves has paid.
class GameWatchAdsNoticePanelController final : public VideoDialog {
    void Initialize() override;
    void Fill() override;
};

} // namespace lorimel
