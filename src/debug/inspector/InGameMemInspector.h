#pragma once

namespace lorimel {

/// The switch for the inspector's window. While it is on, the window stays through scene loads.
class InGameMemInspector {
public:
    static bool On();
    static void SetOn(bool on);
};

} // namespace lorimel
