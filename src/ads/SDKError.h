#pragma once

#include <fmt/format.h>

#include <string>

namespace lorimel {

/// How a provider's operation went.
struct SDKError {
    std::string ToString() const
    {
        return fmt::format("[SDKPluginError err({}), channelErrno({}), errmsg({})]", err, channelErrno, errmsg);
    }

    /// One of the `kError` constants; 0 is success.
    int err = 0;
    /// The provider's own number.
    int channelErrno = 0;
    std::string errmsg;
};

struct SDKPluginError {
    std::string pluginId;
    SDKError error;
};

} // namespace lorimel
