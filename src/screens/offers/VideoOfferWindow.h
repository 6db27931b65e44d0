#pragma once

#include "ui/popup/CommonPanelData.h"
#include "ui/window/PopWindow.h"

namespace lorimel {

/// The base of the windows that offer goods for a video. They are opened with a CommonPanelData, which brings their
/// texts and all that their buttons do.
class VideoOfferWindow : public PopWindow {
public:
    bool OnBack() override;

protected:
    /// Where the template has its parts.
    struct Paths {
        const char* message;
        const char* watchButton;
        const char* watchLabel;
    };

    explicit VideoOfferWindow(Paths paths) : paths_(paths) {}

    void Initialize() override;
    virtual bool MayStayOpen() const { return true; }

private:
    void Show(const IntentData& objs) final;
    void OnOk();
    void OnClose();

    Paths paths_;
    CommonPanelData data_;
};

} // namespace lorimel
