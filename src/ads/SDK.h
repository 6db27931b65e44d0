/// The root of the plug-in layer, which creates and owns the outside providers.
#pragma once

#include "ads/IDataStatProvider.h"
#include "engine/core/Checked.h"
#include "engine/core/Immortal.h"

namespace lorimel {

class IUserLogin;
class UserLoginDispatcher;

// TODO(SDK): create the configured providers.
class SDK {
public:
    static SDK& GetInstance() { return Immortal<SDK>(); }

    void Initialize(bool isLowPowerDevice) {}

    /// Each is empty when its provider is not configured.
    Checked<IDataStatProvider> DataProvider() const { return {}; }
    Checked<IDataStatProvider> Firebase() const { return {}; }

    Checked<IUserLogin> loginService;
    Checked<UserLoginDispatcher> loginDispatcher;
};

} // namespace lorimel
