/// Players, the devices and Facebook accounts that lead to them, their invitations and their properties.
#include "protocol/Sha1.h"
#include "protocol/account.pb.h"
#include "server/Sessions.h"
#include "server/services/Services.h"

#include <optional>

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

std::optional<std::int64_t> OwnerOfFacebookId(Call& call, const std::string& facebookId)
{
    return FirstNumber(call.database.Query("SELECT player FROM facebook_accounts WHERE id = ?", facebookId));
}

std::string BoundFacebookId(Call& call)
{
    Rows rows = call.database.Query("SELECT id FROM facebook_accounts WHERE player = ?", call.player);
    return rows.Next() ? rows.Text(0) : "";
}

/// A new player's id follows every id that any row still names, so that a row of the players lost to damage cannot
/// hand its id, and with it another's save, to a newcomer. `device` is the guest's device that made it, if any.
std::int64_t NewPlayer(Call& call, const std::string& device)
{
    call.database.Run(R"(INSERT INTO players (id, created, device) VALUES ((SELECT 1 + max(
        coalesce((SELECT max(id) FROM players), 0), coalesce((SELECT max(player) FROM profiles), 0),
        coalesce((SELECT max(player) FROM devices), 0), coalesce((SELECT max(player) FROM sessions), 0))), ?, ?))",
                      call.now, device);
    return call.database.LastInsertedId();
}

/// The device leads to the calling player unless it leads to another already. The player's row keeps the tie too,
/// so that either copy makes the other again.
void ClaimDeviceIfFree(Call& call)
{
    call.database.Run("INSERT OR IGNORE INTO devices VALUES (?, ?)", call.device, call.player);
    call.database.Run("UPDATE players SET device = ? WHERE id = ? AND length(coalesce(device, '')) = 0 AND "
                      "(SELECT player FROM devices WHERE id = ?) = id",
                      call.device, call.player, call.device);
}

void Bind(Call& call, const std::string& facebookId)
{
    call.database.Run("INSERT OR REPLACE INTO facebook_accounts VALUES (?, ?)", facebookId, call.player);
}

bool Proves(Call& call, const std::string& device, const std::string& checksum)
{
    return checksum == Sha1::HashEx(device + call.options.secret);
}

void FindByDevice(Call& call, const std::string& checksum)
{
    if (!Proves(call, call.device, checksum))
        throw Refusal{ErrorCode::ChecksumError, "wrong checksum"};
    auto known = FirstNumber(call.database.Query(
        "SELECT player FROM devices WHERE id = ? UNION ALL SELECT id FROM players WHERE device = ? LIMIT 1",
        call.device, call.device));
    // A device whose ties were both lost is still known by the login that it was last given.
    if (!known)
        known = FirstNumber(call.database.Query(
            "SELECT player FROM sessions WHERE device = ? AND typeof(player) = 'integer' ORDER BY expires DESC LIMIT 1",
            call.device));
    call.player = known ? *known : NewPlayer(call, call.device);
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
        ClaimDeviceIfFree(call);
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

void UnbindFacebook(Call& call, const proto::CUnbindFacebook&, proto::SUnbindFacebook&)
{
    call.database.Run("DELETE FROM facebook_accounts WHERE player = ?", call.player);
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

/// What the accounts' tables lack and their other rows still know: a player for every id that a row names, and both
/// copies of the tie between a guest's device and its player. The logins themselves cannot be made again, for only
/// their digests are kept; their devices log in again on their own.
void MendAccounts(Database& database)
{
    bool hasDevice = false;
    for (Rows columns = database.Query("PRAGMA table_info(players)"); columns.Next();)
        hasDevice |= columns.Text(1) == "device";
    if (!hasDevice)
        database.Script("ALTER TABLE players ADD COLUMN device BLOB");
    database.Script(R"(
        INSERT OR IGNORE INTO players (id, created)
            SELECT player, 0 FROM (SELECT player FROM devices UNION SELECT player FROM sessions
                UNION SELECT player FROM profiles UNION SELECT player FROM facebook_accounts
                UNION SELECT player FROM payments UNION SELECT player FROM mails UNION SELECT player FROM properties
                UNION SELECT player FROM invites UNION SELECT player FROM support)
            WHERE typeof(player) = 'integer';
        INSERT OR IGNORE INTO devices SELECT device, id FROM players WHERE length(coalesce(device, '')) > 0;
        UPDATE players SET device = (SELECT id FROM devices WHERE devices.player = players.id ORDER BY rowid LIMIT 1)
            WHERE length(coalesce(device, '')) = 0 AND id IN (SELECT player FROM devices);)");
}

} // namespace

void ServeAccounts(Api& api)
{
    api.CreateTables(R"(
        CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY, created INTEGER, device BLOB);
        CREATE TABLE IF NOT EXISTS devices (id BLOB PRIMARY KEY, player INTEGER);
        CREATE TABLE IF NOT EXISTS facebook_accounts (id BLOB PRIMARY KEY, player INTEGER UNIQUE);
        CREATE TABLE IF NOT EXISTS invites (player INTEGER PRIMARY KEY, code BLOB);
        CREATE TABLE IF NOT EXISTS properties (player INTEGER, name BLOB, value BLOB, PRIMARY KEY (player, name));)");
    api.Serve(Login);
    api.Serve(BindFacebook);
    api.Serve(UnbindFacebook);
    api.Serve(FinishInvite);
    api.Serve(GetProperties);
    api.MendWith(MendAccounts);
}

void StorePlayerProperty(Call& call, std::int64_t player, const std::string& name, const std::string& value)
{
    call.database.Run("INSERT OR REPLACE INTO properties VALUES (?, ?, ?)", player, name, value);
}

} // namespace lorimel::server
