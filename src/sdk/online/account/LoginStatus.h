#pragma once

namespace lorimel {

enum class LoginStatus {
    LOGOUT,
    LOGIN_LOCKING, ///< A login request is in flight.
    LOGIN,
    TOKEN_EXPIRED, ///< The access token is gone, and a login with the refresh token is due.
};

} // namespace lorimel
