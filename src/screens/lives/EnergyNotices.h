#pragma once

#include "gamedata/family/AubrellCommon.h"
#include "ui/window/PopWindow.h"

namespace lorimel {

/// Says that the lives are full, and leads to the next level.
class UIEnergyPopupFullController final : public PopWindow {
    void Initialize() override
    {
        OnClick("GeneralPopupContent/Top/Btnclose", &PopWindow::CloseButtonClick);
        OnClick("GeneralPopupContent/ButtonGroup/PlayButton", &UIEnergyPopupFullController::EnterChallengeButton);
    }

    void EnterChallengeButton()
    {
        CloseButtonClick();
        AubrellCommon::Instance().m_UI->ShowMatchStartPanel();
    }
};

/// Says that the lives have run out. Both its buttons close it.
class UIEnergyPopupRefillController final : public PopWindow {
    void Initialize() override
    {
        OnClick("GeneralPopupContent/Top/Btnclose", &PopWindow::CloseButtonClick);
        OnClick("GeneralPopupContent/ButtonGroup/RefillWithDiamondsButton", &PopWindow::CloseButtonClick);
    }
};

} // namespace lorimel
