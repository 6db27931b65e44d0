/// Logins: one for each player and device, so that a player may be logged in on several devices at once.
/// Only digests of the tokens are stored.
#pragma once

#include "server/Api.h"

namespace lorimel::server {

class Sessions {
public:
    /// The logins, and the refresh tokens of those that another login took over, so that their device can be told so:
    /// a login on a device of the same id keeps the one it replaced in its own row (`replaced`), and those ended past
    /// the bound of logins of one player are kept in `ended_logins`. A device that nothing else leads to is looked up
    /// by its last login, as every new one is.
    static constexpr const char* kTables = R"(
        CREATE TABLE IF NOT EXISTS sessions (
            player INTEGER, device BLOB, token BLOB UNIQUE, refresh_token BLOB UNIQUE, expires INTEGER,
            replaced BLOB, PRIMARY KEY (player, device));
        CREATE TABLE IF NOT EXISTS ended_logins (refresh_token BLOB PRIMARY KEY, player INTEGER);
        CREATE INDEX IF NOT EXISTS ended_logins_by_player ON ended_logins (player);
        CREATE INDEX IF NOT EXISTS sessions_by_device ON sessions (device);)";

    /// Puts back the column of the replaced logins into a table made without it, and keeps its index.
    static void Mend(Database& database);

    /// Starts a login of `call.player` on `call.device`, and puts its tokens into the reply.
    static void Open(Call& call, proto::SLogin& reply);

    /// Gives the login that owns `refreshToken` a new access token, and fills in whose it is. The refresh token stays
    /// the same, so that a lost reply does not lock the player out. A login that another device took over is refused as
    /// such (RefreshTokenExpireError); one that the server does not know, as after its logins were lost, as expired
    /// (TokenExpireError), which has the device log in again on its own.
    static void Renew(Call& call, const std::string& refreshToken, proto::SLogin& reply);

    /// Fills in the player and device that own the access token, or refuses the call.
    static void Identify(Call& call, const std::string& token);
};

/// 32 hexadecimal digits that nobody can guess.
std::string RandomToken();

} // namespace lorimel::server
