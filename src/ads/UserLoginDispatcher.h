#pragma once

#include "ads/SDKError.h"
#include "ads/UserInfo.h"
#include "engine/core/Signal.h"

namespace lorimel {

/// Where login providers announce that an operation has ended: with their plug-in id, the user if any, and the outcome.
class UserLoginDispatcher {
public:
    using Event = Signal<const std::string&, const std::shared_ptr<UserInfo>&, const SDKError&>;

    // TODO(UserLoginDispatcher): the other two events, and the Process operations.
    Event onLoginOver;
    Event onLogoutOver;
};

} // namespace lorimel
