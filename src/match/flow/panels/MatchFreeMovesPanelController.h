#pragma once

#include "ui/popup/CommonPanelData.h"
#include "ui/window/PopWindow.h"

namespace lorimel {

/// A notice about free moves, with one button. Opened with a CommonPanelData.
class MatchFreeMovesPanelController final : public PopWindow {
public:
    bool OnBack() override;

private:
    void Initialize() override;
    void Show(const IntentData& objs) override;

    void OnOk();
    void OnClose();

    CommonPanelData data_;
};

} // namespace lorimel
