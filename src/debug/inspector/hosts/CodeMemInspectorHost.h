#pragma once

#include "debug/gui/ToolWindow.h"
#include "debug/inspector/InGameMemInspector.h"
#include "debug/inspector/hosts/InspectorPage.h"

namespace lorimel::inspection {

/// Shows the inspector in a window of its own for as long as it exists.
class CodeMemInspectorHost final : public Component {
private:
    void OnCreate() override
    {
        window_.Dismissed().Add(this, [] { InGameMemInspector::SetOn(false); });
        window_.Open();
    }

    void OnDestroy() override { window_.Close(); }

    InspectorPage page_;
    ToolWindow window_{"Inspector", {700, 20}, {614, 710}, [this] { page_.Draw(); }};
};

} // namespace lorimel::inspection
