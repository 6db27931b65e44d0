#pragma once

#include <string>

namespace lorimel {

/// Knows the device's advertising id.
class SystemInfomation {
public:
    /// Asks the platform, once, as the game is loaded.
    static void RequestADID();
    /// Empty until the platform has answered.
    static const std::string& GetADID() { return adid_; }

private:
    static inline std::string adid_;
};

} // namespace lorimel
