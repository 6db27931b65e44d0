#pragma once

#include <string>
#include <vector>

namespace lorimel {

/// Who is logged in with a login provider.
struct UserInfo {
    // TODO(UserInfo): Decode.
    std::string userId;
    std::string userName;
    std::string userToken;
    std::string email;
    int status = 0;
    std::vector<int> userPermissions;
};

} // namespace lorimel
