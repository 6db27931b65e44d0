#pragma once

#include "debug/inspector/Inspector.h"

namespace lorimel::inspection {

/// What an inspector's window shows: its options, whatever the developer names, the room and the picture's settings.
class InspectorPage {
public:
    /// A value that fails to draw ends the page there, for this frame.
    void Draw();

private:
    void DrawRoots();

    Inspector inspector_;
    std::string inputType_ = "Framework.Main";
};

} // namespace lorimel::inspection
