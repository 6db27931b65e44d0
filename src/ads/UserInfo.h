#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace lorimel {

/// Who is logged in with a login provider.
struct UserInfo {
    /// Reads the fields in order, for as long as there are texts; the permissions are one comma-separated text.
    static std::optional<UserInfo> Decode(std::span<const std::string> texts, std::size_t startIndex);

    std::string userId;
    std::string userName;
    std::string userToken;
    std::string email;
    int status = 0;
    std::vector<int> userPermissions;
};

} // namespace lorimel
