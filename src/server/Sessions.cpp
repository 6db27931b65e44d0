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

/// How many logins that were taken over are remembered for each player, at least.
constexpr std::size_t kEndedLoginsKept = 64;

/// Cut back to the number kept only once twice as many have gathered, so that a login seldom pays for the delete.
void ForgetOldestEndedLogins(Call& call)
{
    if (CountOwn(call, "ended_logins", "1") > 2 * kEndedLoginsKept)
        KeepNewest(call, "ended_logins", "1", kEndedLoginsKept);
}

/// Remembers the refresh tokens of the logins in `rows` as taken over by another.
void EndLogins(Call& call, Rows rows)
{
    bool ended = false;
    for (; rows.Next(); ended = true)
        call.database.Run("INSERT OR IGNORE INTO ended_logins VALUES (?, ?)", rows.Text(0), call.player);
    if (ended)
        ForgetOldestEndedLogins(call);
}

void IssueTokens(Call& call, const std::string& refreshToken, proto::SLogin& reply)
{
    const std::int64_t lifetime = call.options.tokenLifetime.count();
    const std::string refreshDigest = Sha1::HashEx(refreshToken);
    reply.set_token(RandomToken());
    reply.set_refresh_token(refreshToken);
    reply.set_expire(lifetime);
    // A clock at the end of time gives a session that never ends, not one that ended long ago.
    const std::int64_t latest = std::numeric_limits<std::int64_t>::max();
    const std::int64_t expires = call.now > latest - lifetime ? latest : call.now + lifetime;
    // The row keeps the refresh token of the device's earlier login, which this one takes over, so that a login
    // writes no more than its own row.
    const std::string digest = Sha1::HashEx(reply.token());
    call.database.Run("INSERT OR REPLACE INTO sessions (player, device, token, refresh_token, expires, replaced) "
                      "VALUES (?1, ?2, ?3, ?4, ?5, (SELECT CASE WHEN refresh_token = ?4 THEN replaced ELSE "
                      "refresh_token END FROM sessions WHERE player = ?1 AND device = ?2))",
                      call.player, call.device, digest, refreshDigest, expires);
    call.issuedTokens.emplace_back(digest, call.player);
    // A login replaces the one of its device, so each row's place in the table is when it was last issued.
    const auto kept = static_cast<std::int64_t>(call.options.limits.sessionsPerPlayer);
    if (CountOwn(call, "sessions", "1") > call.options.limits.sessionsPerPlayer) {
        EndLogins(call, call.database.Query("SELECT refresh_token FROM sessions WHERE player = ? ORDER BY rowid DESC "
                                            "LIMIT -1 OFFSET ?",
                                            call.player, kept));
        KeepNewest(call, "sessions", "1", call.options.limits.sessionsPerPlayer);
    }
}

/// The condition, in SQL over the expressions `player` and `device`, that a login of that player on that device is none
/// that this server gave. It gives one to the player that the device leads to, and to the player of a Facebook
/// account on any device; each such player is given a save at once. A login of a player who holds no save, no Facebook
/// account and no tie to the device, on a device that leads to another player, is damage: another player's number
/// written into a login of this device. Served, it would move the device to an empty account. Where the ties are lost
/// too, nothing tells it from a login, and it is served.
std::string NotIssuedHere(std::string_view player, std::string_view device)
{
    return fmt::format(R"(
        NOT EXISTS (SELECT 1 FROM profiles WHERE player = {0})
        AND NOT EXISTS (SELECT 1 FROM facebook_accounts WHERE player = {0})
        AND NOT EXISTS (SELECT 1 FROM unbound_facebook_accounts WHERE player = {0})
        AND NOT EXISTS (SELECT 1 FROM players WHERE id = {0} AND (device = {1} OR length(coalesce(facebook, '')) > 0))
        AND NOT EXISTS (SELECT 1 FROM devices WHERE id = {1} AND player = {0})
        AND NOT EXISTS (SELECT 1 FROM player_devices WHERE device = {1} AND player = {0})
        AND (EXISTS (SELECT 1 FROM devices WHERE id = {1} AND typeof(player) = 'integer')
             OR EXISTS (SELECT 1 FROM player_devices WHERE device = {1} AND typeof(player) = 'integer')
             OR EXISTS (SELECT 1 FROM players WHERE device = {1})))",
                       player, device);
}

bool ReadOwner(Call& call, Rows rows)
{
    if (!rows.Next())
        return false;
    const std::int64_t player = rows.Number(0);
    const std::string device = rows.Text(1);
    static const std::string kNotIssued = "SELECT 1 WHERE " + NotIssuedHere("?1", "?2");
    if (call.database.Query(kNotIssued, player, device).Next())
        return false;
    call.player = player;
    call.device = device;
    return true;
}

} // namespace

void Sessions::Open(Call& call, proto::SLogin& reply)
{
    // A device that logs in anew after such a login was refused leaves none behind that names another player.
    static const std::string kForgetNotIssued = "DELETE FROM sessions WHERE device = ?2 AND player != ?1 AND " +
                                                NotIssuedHere("sessions.player", "sessions.device");
    call.database.Run(kForgetNotIssued, call.player, call.device);
    IssueTokens(call, RandomToken(), reply);
}

void Sessions::Renew(Call& call, const std::string& refreshToken, proto::SLogin& reply)
{
    // A login whose row names its player by anything but a whole number, as only damage to the database leaves, is
    // not known: served, it would make its device a player of number 0, who holds nobody's save.
    constexpr char kSql[] =
        "SELECT player, device FROM sessions WHERE refresh_token = ? AND typeof(player) = 'integer'";
    const std::string digest = Sha1::HashEx(refreshToken);
    if (ReadOwner(call, call.database.Query(kSql, digest))) {
        IssueTokens(call, refreshToken, reply);
        return;
    }
    // A renewal needs no login, so what it looks through is found by a key: its cost must not grow with the players.
    if (call.database
            .Query("SELECT 1 FROM ended_logins WHERE refresh_token = ?1 UNION ALL SELECT 1 FROM sessions WHERE "
                   "replaced = ?1 LIMIT 1",
                   digest)
            .Next())
        throw Refusal{ErrorCode::RefreshTokenExpireError, "refresh token expired"};
    throw Refusal{ErrorCode::TokenExpireError, "this login is not known: log in again"};
}

void Sessions::Identify(Call& call, const std::string& token)
{
    // As in a renewal, a row that names no player by its number is no login.
    constexpr char kSql[] =
        "SELECT player, device FROM sessions WHERE token = ? AND expires > ? AND typeof(player) = 'integer'";
    if (!ReadOwner(call, call.database.Query(kSql, Sha1::HashEx(token), call.now)))
        throw Refusal{ErrorCode::TokenExpireError, "token expired"};
}

void Sessions::Mend(Database& database)
{
    bool hasReplaced = false;
    for (Rows rows = database.Query("PRAGMA table_info(sessions)"); rows.Next();)
        hasReplaced = hasReplaced || rows.Text(1) == "replaced";
    if (!hasReplaced)
        database.Script("ALTER TABLE sessions ADD COLUMN replaced BLOB");
    // Only the few logins that another took over have the column filled, so only they are indexed.
    database.Script(
        "CREATE INDEX IF NOT EXISTS sessions_by_replaced ON sessions (replaced) WHERE replaced IS NOT NULL");
    // Before the accounts' mend would make a player of such a login's number.
    database.Script(("DELETE FROM sessions WHERE typeof(player) = 'integer' AND " +
                     NotIssuedHere("sessions.player", "sessions.device"))
                        .c_str());
}

std::string RandomToken()
{
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), bytes.size()) != 1)
        throw std::runtime_error{"no random bytes"};
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

} // namespace lorimel::server
