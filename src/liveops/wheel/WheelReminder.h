#pragma once

#include "engine/object/Component.h"

namespace lorimel {

/// Sits on the home screen, and runs the wheel's daily check at the first quiet moment after each entry.
class WheelReminder final : public Component {
public:
    void OnHomeEntered();

private:
    void OnUpdate() override;

    bool isDue_ = false;
    float quietSeconds_ = 0;
};

} // namespace lorimel
