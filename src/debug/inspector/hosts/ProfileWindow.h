#pragma once

#include "debug/inspector/hosts/InspectorPage.h"

namespace lorimel::inspection {

/// An inspector for another tool to draw inside its own window.
class ProfileWindow final : public Component {
public:
    void CodeMemInspecting() { page_.Draw(); }

private:
    InspectorPage page_;
};

} // namespace lorimel::inspection
