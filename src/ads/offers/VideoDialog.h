#pragma once

#include "ui/popup/CommonPanelData.h"
#include "ui/window/PopWindow.h"

namespace lorimel {

/// A window about a video that is opened with a CommonPanelData. Its listeners run before it closes.
class VideoDialog : public PopWindow {
public:
    bool OnBack() override;

protected:
    /// Shows what `data_` says.
    virtual void Fill() = 0;

    void OnOk();
    void OnClose();

    CommonPanelData data_;

private:
    void Show(const IntentData& objs) final;
};

} // namespace lorimel
