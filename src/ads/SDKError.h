#pragma once

#include <string>

namespace lorimel {

/// How a provider's operation went.
struct SDKError {
    // TODO(SDKError): the text form.
    /// One of the `kError` constants; 0 is success.
    int err = 0;
    /// The provider's own number.
    int channelErrno = 0;
    std::string errmsg;
};

} // namespace lorimel
