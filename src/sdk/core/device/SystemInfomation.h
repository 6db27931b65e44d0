#pragma once

#include "sdk/core/Manager.h"
#include "sdk/core/Utils.h"

#include <string>

namespace lorimel {

/// Knows the device's advertising id, which it asks the platform for as it starts.
class SystemInfomation final : public Manager<SystemInfomation> {
public:
    /// Empty until the platform has answered.
    static const std::string& GetADID() { return Instance().adid_; }

    void RequestAdvertisingId(Utils::AdvertisingIdCallback callback);

private:
    void OnCreate() override;
    Routine AskPlatform(Utils::AdvertisingIdCallback callback);

    std::string adid_;
};

} // namespace lorimel
