#pragma once

#include "ads/offers/VideoDialog.h"

namespace lorimel {

class BoundChildren;

/// Says whether the video for extra moves has paid.
class GameWatchAdsNoticePanelController final : public VideoDialog {
public:
    /// What it binds by path, for the content check.
    static const BoundChildren kBoundChildren;

private:
    void Initialize() override;
    void Fill() override;
};

} // namespace lorimel
