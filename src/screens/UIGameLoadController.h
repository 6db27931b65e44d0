/// The loading screen of the start-up.
#pragma once

namespace lorimel {

// TODO(UIGameLoadController): its base class and its loading steps.
class UIGameLoadController {
public:
    /// Set once a version check has answered.
    static inline bool versionChecked = false;
};

} // namespace lorimel
