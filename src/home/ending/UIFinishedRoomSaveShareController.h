#pragma once

#include "ui/window/UIWindowController.h"

namespace lorimel {

/// Shows the room as a postcard, without the home screen's buttons. May be opened with a std::function<void()>, which
/// is called once it has closed.
class UIFinishedRoomSaveShareController final : public UIWindowController {
public:
    bool OnBack() override;

private:
    void PrivateAwake() override;
    void OnOpenWindow(const IntentData& objs) override;
    void BtnClose_Click();

    std::function<void()> callBack_;
};

} // namespace lorimel
