/*
 * A video offer that reads its number of lives from the ad configuration at set-up, with the other
 * texts coming from the data it is opened with.
 */
#pragma once

#include "ads/AubrellAdConfig.h"
#include "screens/offers/VideoOfferWindow.h"

namespace lorimel {

/// Offers lives for a video.
class GameFreeEnergyPanelController final : public VideoOfferWindow {
public:
    GameFreeEnergyPanelController()
        : VideoOfferWindow({"BaseBoard/DescriptionText", "WatchVideoButton", "WatchVideoButton/Label"})
    {
    }

private:
    void Initialize() override
    {
        // The base binds the watch and close buttons here.
        VideoOfferWindow::Initialize();
        const int lives = AubrellAdConfig::Instance().m_RewardConfig.video_recover_energy_count;
        SetText("BaseBoard/DescriptionImage/QuantityText", "+" + std::to_string(lives));
    }

    // Makes the watch button close the window even when the data sets clickOkNotClose.
    bool MayStayOpen() const override { return false; }
    void OnRelease() override { ReturnToHomeScreen(); }
};

} // namespace lorimel
