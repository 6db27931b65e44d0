/// Players, the devices and Facebook accounts that lead to them, their invitations and their properties.
#include "protocol/Sha1.h"
#include "protocol/account.pb.h"
#include "server/PlayerShare.h"
#include "server/Sessions.h"
#include "server/services/Services.h"

#include <fmt/format.h>

#include <optional>
#include <set>

namespace lorimel::server {
namespace {

constexpr char kFacebookName[] = "Test player";
constexpr std::size_t kFacebookIdLength = 16;

/// Nobody outside can be asked whose token it is, so the same token simply stands for the same person.
std::string FacebookIdOf(const std::string& facebookToken)
{
    if (facebookToken.empty())
        throw Refusal{ErrorCode::FacebookAuthExpireError, "no Facebook token"};
    return Sha1::HashEx(facebookToken).substr(0, kFacebookIdLength);
}

std::optional<std::int64_t> FirstNumber(Rows rows)
{
    return rows.Next() ? std::optional{rows.Number(0)} : std::nullopt;
}

/// The tie between a Facebook account and its player is kept twice, in `facebook_accounts` and in the player's own row,
/// so that losing either still leads the account to its player. One that the player unbound still leads there, last
/// of all: the player was told that the progress stays with the Facebook account.
std::optional<std::int64_t> OwnerOfFacebookId(Call& call, const std::string& facebookId)
{
    return FirstNumber(call.database.Query(
        "SELECT player FROM facebook_accounts WHERE id = ?1 AND typeof(player) = 'integer' UNION ALL SELECT id FROM "
        "players WHERE facebook = ?1 UNION ALL SELECT player FROM unbound_facebook_accounts WHERE id = ?1 AND "
        "typeof(player) = 'integer' LIMIT 1",
        facebookId));
}

std::string BoundFacebookId(Call& call)
{
    Rows rows = call.database.Query("SELECT id FROM facebook_accounts WHERE player = ? UNION ALL SELECT facebook FROM "
                                    "players WHERE id = ? AND length(coalesce(facebook, '')) > 0 LIMIT 1",
                                    call.player, call.player);
    return rows.Next() ? rows.Text(0) : "";
}

/// Every player id that a row of any table names.
constexpr char kNamedPlayers[] =
    "SELECT player FROM (SELECT id AS player FROM players UNION SELECT player FROM devices UNION SELECT player FROM "
    "player_devices UNION SELECT player FROM sessions UNION SELECT player FROM ended_logins UNION SELECT player FROM "
    "profiles UNION SELECT player FROM facebook_accounts UNION SELECT player FROM payments UNION SELECT player FROM "
    "mails UNION SELECT player FROM properties UNION SELECT player FROM invites UNION SELECT player FROM support "
    "UNION SELECT player FROM unbound_facebook_accounts) "
    "WHERE typeof(player) = 'integer'";

/// The row of `counters` that holds the highest id ever handed to a player.
constexpr char kPlayerCounter[] = "players";

/// A new player's id follows the highest ever handed out, and every player's row: both are found through a key, so a
/// new player costs the same beside a million players as beside none. The counter starts past every id that any row
/// names (`MendAccounts`), so that a row of the players lost to damage cannot hand its id, and with it another's save,
/// to a newcomer. `device` is the guest's device that made it, if any.
std::int64_t NewPlayer(Call& call, const std::string& device)
{
    const auto pagesInUse = FirstNumber(
        call.database.Query("SELECT page_count - freelist_count FROM pragma_page_count, pragma_freelist_count"));
    const auto pageBytes = FirstNumber(call.database.Query("SELECT page_size FROM pragma_page_size"));
    if (static_cast<std::uint64_t>(pagesInUse.value_or(0) * pageBytes.value_or(0)) >
        call.options.limits.newPlayersBytes)
        throw Refusal{ErrorCode::UnknownError, "this server keeps no more players"};
    call.database.Run("INSERT INTO players (id, created, device) VALUES (1 + max((SELECT coalesce(max(id), 0) FROM "
                      "players), (SELECT coalesce(max(value), 0) FROM counters WHERE name = ? AND typeof(value) = "
                      "'integer')), ?, ?)",
                      kPlayerCounter, call.now, device);
    const std::int64_t player = call.database.LastInsertedId();
    call.database.Run("INSERT OR REPLACE INTO counters VALUES (?, ?)", kPlayerCounter, player);
    return player;
}

/// The player that a device leads to, by any copy of its tie.
constexpr char kOwnerOfDevice[] =
    "SELECT player FROM devices WHERE id = ? AND typeof(player) = 'integer' UNION ALL SELECT player FROM "
    "player_devices WHERE device = ? AND typeof(player) = 'integer' UNION ALL SELECT id FROM players WHERE device = ? "
    "LIMIT 1";

/// Whether some copy of the tie between a device (1) and its player (2) is missing: a login's device is nearly always
/// tied already, and one look is cheaper than three writes.
constexpr char kTieIncomplete[] =
    "SELECT NOT EXISTS (SELECT 1 FROM devices WHERE id = ?1 AND player = ?2) OR NOT EXISTS (SELECT 1 FROM "
    "player_devices WHERE device = ?1 AND player = ?2) OR EXISTS (SELECT 1 FROM players WHERE id = ?2 AND "
    "length(coalesce(device, '')) = 0)";

/// The device leads to the calling player unless it leads to `owner`, another, already. Each tie is kept twice, in
/// `devices` and in `player_devices`, and the player's first device in its own row too, so that each copy makes the
/// others again: a player whose device drew a new id is still found by it when one copy is lost.
void TieDeviceUnlessOwned(Call& call, std::optional<std::int64_t> owner)
{
    if (owner.value_or(call.player) != call.player)
        return;
    if (!FirstNumber(call.database.Query(kTieIncomplete, call.device, call.player)).value_or(1))
        return;
    call.database.Run("INSERT OR IGNORE INTO devices VALUES (?, ?)", call.device, call.player);
    call.database.Run("INSERT OR IGNORE INTO player_devices VALUES (?, ?)", call.device, call.player);
    call.database.Run("UPDATE players SET device = ? WHERE id = ? AND length(coalesce(device, '')) = 0", call.device,
                      call.player);
    // Each login that proves another id would otherwise tie one more. A device in use ties itself again as it renews
    // its login, and the first one stays in the player's row.
    KeepNewest(call, "devices", "1", call.options.limits.devicesPerPlayer);
    KeepNewest(call, "player_devices", "1", call.options.limits.devicesPerPlayer);
}

void ClaimDeviceIfFree(Call& call)
{
    TieDeviceUnlessOwned(call, FirstNumber(call.database.Query(kOwnerOfDevice, call.device, call.device, call.device)));
}

void Bind(Call& call, const std::string& facebookId)
{
    call.database.Run("DELETE FROM unbound_facebook_accounts WHERE id = ?", facebookId);
    call.database.Run("INSERT OR REPLACE INTO facebook_accounts VALUES (?, ?)", facebookId, call.player);
    call.database.Run("UPDATE players SET facebook = NULL WHERE facebook = ? AND id != ?", facebookId, call.player);
    call.database.Run("UPDATE players SET facebook = ? WHERE id = ?", facebookId, call.player);
}

bool Proves(Call& call, const std::string& device, const std::string& checksum)
{
    return checksum == Sha1::HashEx(device + call.options.secret);
}

void FindByDevice(Call& call, const std::string& checksum)
{
    if (!Proves(call, call.device, checksum))
        throw Refusal{ErrorCode::ChecksumError, "wrong checksum"};
    auto known = FirstNumber(call.database.Query(kOwnerOfDevice, call.device, call.device, call.device));
    // A device whose ties were all lost is still known by the login that it was last given.
    if (!known)
        known = FirstNumber(call.database.Query(
            "SELECT player FROM sessions WHERE device = ? AND typeof(player) = 'integer' ORDER BY expires DESC LIMIT 1",
            call.device));
    call.player = known ? *known : NewPlayer(call, call.device);
    // A player just made, or found by its last login alone, lacks the ties that lead the device to it.
    TieDeviceUnlessOwned(call, known);
}

/// A renewed login that proves its device's id leads to its player by that id too, unless the id is another's: a
/// device that drew a new id keeps its account when it later loses its login.
void ClaimProvenDevice(Call& call, const proto::CLogin& request)
{
    if (request.device_id().empty() || !Proves(call, request.device_id(), request.checksum()))
        return;
    // The login's own device stays the one that its session names.
    const std::string sessions = std::exchange(call.device, request.device_id());
    ClaimDeviceIfFree(call);
    call.device = sessions;
}

/// A Facebook login does not prove its device id, so it never reaches that device's player.
void FindByFacebook(Call& call, const std::string& facebookToken)
{
    const std::string facebookId = FacebookIdOf(facebookToken);
    const auto known = OwnerOfFacebookId(call, facebookId);
    call.player = known ? *known : NewPlayer(call, "");
    Bind(call, facebookId);
}

void Login(Call& call, const proto::CLogin& request, proto::SLogin& reply)
{
    call.device = request.device_id();
    if (call.device.empty())
        throw Refusal{ErrorCode::ParameterError, "no device id"};
    if (!request.email().empty())
        throw Refusal{ErrorCode::ParameterError, "this server has no e-mail accounts"};

    if (!request.refresh_token().empty()) {
        Sessions::Renew(call, request.refresh_token(), reply);
        ClaimProvenDevice(call, request);
    } else if (!request.facebook_token().empty()) {
        FindByFacebook(call, request.facebook_token());
        Sessions::Open(call, reply);
    } else {
        FindByDevice(call, request.checksum());
        Sessions::Open(call, reply);
    }

    reply.set_player_id(call.player);
    reply.set_timestamp(call.now);
    reply.set_facebook_id(BoundFacebookId(call));
    if (!reply.facebook_id().empty())
        reply.set_facebook_name(kFacebookName);
}

void BindFacebook(Call& call, const proto::CBindFacebook& request, proto::SBindFacebook& reply)
{
    const std::string facebookId = FacebookIdOf(request.facebook_token());
    if (OwnerOfFacebookId(call, facebookId).value_or(call.player) != call.player)
        throw Refusal{ErrorCode::FacebookAlreadyBindedError, "another player has this Facebook account"};
    Bind(call, facebookId);
    reply.set_facebook_id(facebookId);
    reply.set_facebook_name(kFacebookName);
}

/// The account is no longer bound, and its logins say so; its Facebook account still leads back to it until bound to
/// another, so that logging in with Facebook again finds the progress, as the player was told.
void UnbindFacebook(Call& call, const proto::CUnbindFacebook&, proto::SUnbindFacebook&)
{
    call.database.Run("INSERT OR REPLACE INTO unbound_facebook_accounts SELECT id, player FROM facebook_accounts WHERE "
                      "player = ?1 UNION SELECT facebook, id FROM players WHERE id = ?1 AND length(coalesce(facebook, "
                      "'')) > 0",
                      call.player);
    call.database.Run("DELETE FROM facebook_accounts WHERE player = ?", call.player);
    call.database.Run("UPDATE players SET facebook = NULL WHERE id = ?", call.player);
    // Binding and unbinding ever new accounts would otherwise keep one more each time.
    KeepNewest(call, "unbound_facebook_accounts", "1", call.options.limits.unboundFacebookAccountsPerPlayer);
    // Otherwise nothing would lead to a player who only ever came through Facebook.
    ClaimDeviceIfFree(call);
}

void FinishInvite(Call& call, const proto::CInviteFinished& request, proto::SInviteFinished&)
{
    if (request.invite_code().empty())
        throw Refusal{ErrorCode::ParameterError, "no invite code"};
    // The game reports this again with every later level; the first report counts.
    call.database.Run("INSERT OR IGNORE INTO invites VALUES (?, ?)", call.player, request.invite_code());
}

void GetProperties(Call& call, const proto::CGetPlayerProperties&, proto::SGetPlayerProperties& reply)
{
    Rows rows = call.database.Query("SELECT name, value FROM properties WHERE player = ?", call.player);
    while (rows.Next())
        (*reply.mutable_player_properties())[rows.Text(0)] = rows.Text(1);
}

/// Cuts each player's rows of `table` back to the newest `kept`, once for each bound: a database kept before the
/// bound, or under a larger one, may hold thousands of one player's, which only that player's next row would cut.
void CutToShare(Database& database, const char* table, std::size_t kept)
{
    const std::string mark = fmt::format("{} kept", table);
    const auto cut = static_cast<std::int64_t>(kept);
    if (FirstNumber(database.Query("SELECT value FROM counters WHERE name = ?", mark)) == cut)
        return;
    database.Run(fmt::format("DELETE FROM {0} WHERE rowid IN (SELECT rowid FROM (SELECT rowid, row_number() OVER "
                             "(PARTITION BY player ORDER BY rowid DESC) AS newer FROM {0}) WHERE newer > ?)",
                             table),
                 cut);
    database.Run("INSERT OR REPLACE INTO counters VALUES (?, ?)", mark, cut);
}

/// What the accounts' tables lack and their other rows still know: a player for every id that a row names, and every
/// copy of the ties between a guest's devices and its player, and between a Facebook account and its player. The
/// logins themselves cannot be made again, for only their digests are kept; their devices log in again on their own.
/// Then each player's ties are cut back to their shares.
void MendAccounts(Database& database, const ServerLimits& limits)
{
    std::set<std::string> columns;
    for (Rows rows = database.Query("PRAGMA table_info(players)"); rows.Next();)
        columns.insert(rows.Text(1));
    for (const char* column : {"device", "facebook"}) {
        if (!columns.contains(column))
            database.Script(fmt::format("ALTER TABLE players ADD COLUMN {} BLOB", column).c_str());
    }
    // Made here, once their columns are there, so that a device or Facebook account is found without a scan.
    database.Script(R"(
        CREATE INDEX IF NOT EXISTS players_by_device ON players (device);
        CREATE INDEX IF NOT EXISTS players_by_facebook ON players (facebook);)");
    database.Script(
        fmt::format("INSERT OR IGNORE INTO players (id, created) SELECT player, 0 FROM ({})", kNamedPlayers).c_str());
    // A database kept before the counter, or one that lost it, looks through every row once.
    if (!database.Query("SELECT 1 FROM counters WHERE name = ? AND typeof(value) = 'integer'", kPlayerCounter).Next())
        database.Run(
            fmt::format("INSERT OR REPLACE INTO counters SELECT ?, coalesce(max(player), 0) FROM ({})", kNamedPlayers),
            kPlayerCounter);
    database.Script(R"(
        INSERT OR IGNORE INTO devices SELECT device, player FROM player_devices WHERE typeof(player) = 'integer';
        INSERT OR IGNORE INTO devices SELECT device, id FROM players WHERE length(coalesce(device, '')) > 0;
        INSERT OR IGNORE INTO player_devices SELECT id, player FROM devices WHERE typeof(player) = 'integer';
        UPDATE players SET device = (SELECT id FROM devices WHERE devices.player = players.id ORDER BY rowid LIMIT 1)
            WHERE length(coalesce(device, '')) = 0 AND id IN (SELECT player FROM devices);
        INSERT OR IGNORE INTO facebook_accounts SELECT facebook, id FROM players WHERE length(coalesce(facebook, '')) > 0;
        UPDATE players SET facebook = (SELECT id FROM facebook_accounts WHERE facebook_accounts.player = players.id)
            WHERE length(coalesce(facebook, '')) = 0 AND id IN (SELECT player FROM facebook_accounts);)");
    CutToShare(database, "devices", limits.devicesPerPlayer);
    CutToShare(database, "player_devices", limits.devicesPerPlayer);
    CutToShare(database, "unbound_facebook_accounts", limits.unboundFacebookAccountsPerPlayer);
}

} // namespace

void ServeAccounts(Api& api)
{
    api.CreateTables(R"(
        CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY, created INTEGER, device BLOB, facebook BLOB);
        CREATE TABLE IF NOT EXISTS devices (id BLOB PRIMARY KEY, player INTEGER);
        CREATE TABLE IF NOT EXISTS player_devices (device BLOB PRIMARY KEY, player INTEGER);
        CREATE TABLE IF NOT EXISTS facebook_accounts (id BLOB PRIMARY KEY, player INTEGER UNIQUE);
        CREATE TABLE IF NOT EXISTS unbound_facebook_accounts (id BLOB PRIMARY KEY, player INTEGER);
        CREATE TABLE IF NOT EXISTS invites (player INTEGER PRIMARY KEY, code BLOB);
        CREATE TABLE IF NOT EXISTS properties (player INTEGER, name BLOB, value BLOB, PRIMARY KEY (player, name));
        CREATE TABLE IF NOT EXISTS counters (name BLOB PRIMARY KEY, value INTEGER);
        CREATE INDEX IF NOT EXISTS devices_by_player ON devices (player);
        CREATE INDEX IF NOT EXISTS player_devices_by_player ON player_devices (player);
        CREATE INDEX IF NOT EXISTS unbound_facebook_accounts_by_player ON unbound_facebook_accounts (player);)");
    api.Serve(Login);
    api.Serve(BindFacebook);
    api.Serve(UnbindFacebook);
    api.Serve(FinishInvite);
    api.Serve(GetProperties);
    api.MendWith([&limits = api.Options().limits](Database& database) { MendAccounts(database, limits); });
    // A counter never goes back: one that went back would hand out an id again, and with it another's save.
    api.KeepOfEachKey("counters", [](const TableRow& row) {
        return std::vector<std::int64_t>{Api::WholeNumberIn(row, "value").value_or(0)};
    });
}

void StorePlayerProperty(Call& call, std::int64_t player, const std::string& name, const std::string& value)
{
    call.database.Run("INSERT OR REPLACE INTO properties VALUES (?, ?, ?)", player, name, value);
}

} // namespace lorimel::server
