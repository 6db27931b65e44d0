#pragma once

#include "ui/window/PopWindow.h"

namespace lorimel {

/// The banner that announces a new task, and leaves by itself. Opened with the task's id.
class GameTaskFloatNoticeController final : public PopWindow {
public:
    /// Sends it away before its time.
    void HideNoti();

private:
    void Show(const IntentData& objs) override;

    Routine Linger();
    void StandBesideTheEntries();
};

} // namespace lorimel
