#pragma once

#include "engine/object/Component.h"

namespace lorimel {

/// Answers each tap on a button or toggle with a click, unless something else was heard in that frame: a listener
/// that plays its own sound thereby replaces it.
class TapSound final : public Component {
private:
    void OnCreate() override;
    void OnLateUpdate() override;

    bool tapped_ = false;
    bool answered_ = false;
};

} // namespace lorimel
