#pragma once

#include "ui/window/PopWindow.h"

namespace lorimel {

/// What the two settings windows share: switches that show their state as a picture, and the way out of a level.
class SettingsWindow : public PopWindow {
protected:
    /// The pictures are sprites of the common atlas.
    struct Switch {
        const char* path;
        const char* onPicture;
        const char* offPicture;
        bool (*isOn)();
        void (*toggle)();
    };

    void BindSwitch(const Switch& button);

    /// Asks whether to quit the level, unless it is as good as over.
    void HomeButtonClick();

private:
    void SetBtnState(const Switch& button) const;
};

} // namespace lorimel
