#include "server/Sessions.h"

#include "protocol/Sha1.h"
#include "protocol/account.pb.h"
#include "server/PlayerShare.h"

#include <fmt/format.h>
#include <openssl/rand.h>

#include <array>
#include <limits>

namespace lorimel::server {
namespace {

void IssueTokens(Call& call, const std::string& refreshToken, proto::SLogin& reply)
{
    const std::int64_t lifetime = call.options.tokenLifetime.count();
    reply.set_token(RandomToken());
    reply.set_refresh_token(refreshToken);
    reply.set_expire(lifetime);
    // A clock at the end of time gives a session that never ends, not one that ended long ago.
    const std::int64_t latest = std::numeric_limits<std::int64_t>::max();
    const std::int64_t expires = call.now > latest - lifetime ? latest : call.now + lifetime;
    call.database.Run("INSERT OR REPLACE INTO sessions VALUES (?, ?, ?, ?, ?)", call.player, call.device,
                      Sha1::HashEx(reply.token()), Sha1::HashEx(refreshToken), expires);
    // A login replaces the one of its device, so each row's place in the table is when it was last issued.
    KeepNewest(call, "sessions", "1", call.options.limits.sessionsPerPlayer);
}

bool ReadOwner(Call& call, Rows rows)
{
    if (!rows.Next())
        return false;
    call.player = rows.Number(0);
    call.device = rows.Text(1);
    return true;
}

} // namespace

void Sessions::CreateTable(Database& database)
{
    database.Script(R"(CREATE TABLE IF NOT EXISTS sessions (
        player INTEGER, device BLOB, token BLOB UNIQUE, refresh_token BLOB UNIQUE, expires INTEGER,
        PRIMARY KEY (player, device)))");
}

void Sessions::Open(Call& call, proto::SLogin& reply)
{
    IssueTokens(call, RandomToken(), reply);
}

void Sessions::Renew(Call& call, const std::string& refreshToken, proto::SLogin& reply)
{
    constexpr char kSql[] = "SELECT player, device FROM sessions WHERE refresh_token = ?";
    if (!ReadOwner(call, call.database.Query(kSql, Sha1::HashEx(refreshToken))))
        throw Refusal{ErrorCode::RefreshTokenExpireError, "refresh token expired"};
    IssueTokens(call, refreshToken, reply);
}

void Sessions::Identify(Call& call, const std::string& token)
{
    constexpr char kSql[] = "SELECT player, device FROM sessions WHERE token = ? AND expires > ?";
    if (!ReadOwner(call, call.database.Query(kSql, Sha1::HashEx(token), call.now)))
        throw Refusal{ErrorCode::TokenExpireError, "token expired"};
}

std::string RandomToken()
{
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), bytes.size()) != 1)
        throw std::runtime_error{"no random bytes"};
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

} // namespace lorimel::server
