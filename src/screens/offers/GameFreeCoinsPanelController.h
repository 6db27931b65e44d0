#pragma once

#include "screens/offers/VideoOfferWindow.h"

namespace lorimel {

/// Offers coins for a video, as the player leaves the shop.
class GameFreeCoinsPanelController final : public VideoOfferWindow {
public:
    GameFreeCoinsPanelController()
        : VideoOfferWindow({"BaseBoard/Text", "QuitButton/GreenImage", "QuitButton/GreenImage/QuitText"})
    {
    }

private:
    void OnRelease() override { ReturnToHomeScreenInAnyScene(); }
};

} // namespace lorimel
