#include "drive/AccountHarms.h"

#include "drive/DamagedDatabase.h"
#include "drive/MeaningHarms.h"

#include "engine/core/Json.h"
#include "protocol/Sha1.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace lorimel::drive {
namespace {

namespace fs = std::filesystem;

/// The tokens of the other account's login, as the server issued them.
constexpr std::string_view kOtherToken = "fedcba9876543210fedcba9876543210";
constexpr std::string_view kOtherRefreshToken = "0f1e2d3c4b5a69780f1e2d3c4b5a6978";
/// Versions of the other account's save, which no counter of this device's holds.
constexpr std::int64_t kOtherVersion = 3;
/// The server's own tables that another account's login stands in.
constexpr const char* kTablesOfALogin[] = {
    "CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY, created INTEGER, device BLOB, facebook BLOB)",
    "CREATE TABLE IF NOT EXISTS devices (id BLOB PRIMARY KEY, player INTEGER)",
    "CREATE TABLE IF NOT EXISTS player_devices (device BLOB PRIMARY KEY, player INTEGER)",
    "CREATE TABLE IF NOT EXISTS profiles (player INTEGER PRIMARY KEY, version INTEGER, json BLOB)",
};

/// Runs one statement with its parameters, texts bound as bytes as the server binds them, and gives the first column
/// of its first row.
std::string Run(sqlite3* database, const std::string& sql, const std::vector<std::string>& parameters = {})
{
    sqlite3_stmt* raw = nullptr;
    if (::sqlite3_prepare_v2(database, sql.c_str(), -1, &raw, nullptr) != SQLITE_OK)
        throw std::runtime_error(fmt::format("{}: {}", sql, ::sqlite3_errmsg(database)));
    const Statement statement{raw, ::sqlite3_finalize};
    for (std::size_t index = 0; index < parameters.size(); ++index)
        ::sqlite3_bind_blob(raw, static_cast<int>(index + 1), parameters[index].data(),
                            static_cast<int>(parameters[index].size()), SQLITE_TRANSIENT);
    const int step = ::sqlite3_step(raw);
    if (step != SQLITE_ROW && step != SQLITE_DONE)
        throw std::runtime_error(fmt::format("{}: {}", sql, ::sqlite3_errmsg(database)));
    const unsigned char* text = step == SQLITE_ROW ? ::sqlite3_column_text(raw, 0) : nullptr;
    return text ? reinterpret_cast<const char*>(text) : "";
}

void SetPreference(sqlite3* database, std::string_view key, const std::string& value)
{
    sqlite3_stmt* raw = nullptr;
    ::sqlite3_prepare_v2(database, "INSERT OR REPLACE INTO preferences VALUES (?, ?)", -1, &raw, nullptr);
    const Statement statement{raw, ::sqlite3_finalize};
    ::sqlite3_bind_text(raw, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    ::sqlite3_bind_text(raw, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    if (::sqlite3_step(raw) != SQLITE_DONE)
        throw std::runtime_error(::sqlite3_errmsg(database));
}

} // namespace

void BorrowAnotherLogin(const fs::path& preferences)
{
    const Database server = Open(preferences.parent_path() / "server/server.db");
    sqlite3* database = server.get();
    const std::string player = Run(database,
                                   "SELECT player FROM sessions WHERE typeof(player) = 'integer' AND "
                                   "device != ? LIMIT 1",
                                   {std::string{kOtherAccountsDevice}});
    if (player.empty())
        throw std::runtime_error("the server holds no login to stand beside");
    const std::string device{kOtherAccountsDevice};
    Run(database, "BEGIN");
    // A server that lost a table while it ran has yet to make it again; the other account needs it now.
    for (const char* table : kTablesOfALogin)
        Run(database, table);
    // Done again, it gives the same account's login once more.
    std::string other = Run(database, "SELECT player FROM devices WHERE id = ?", {device});
    if (other.empty()) {
        other =
            Run(database, "SELECT 1 + max(coalesce((SELECT max(id) FROM players), 0), CAST(? AS INTEGER))", {player});
        Run(database, "INSERT INTO players (id, created, device) VALUES (CAST(?1 AS INTEGER), 0, ?2)", {other, device});
        Run(database, "INSERT INTO devices VALUES (?, CAST(? AS INTEGER))", {device, other});
        Run(database, "INSERT INTO player_devices VALUES (?, CAST(? AS INTEGER))", {device, other});
        // Its save is this player's as it was, with less progress, under that account's number.
        const std::string own = Run(database, "SELECT json FROM profiles WHERE player = CAST(? AS INTEGER)", {player});
        Json save = own.empty() ? Json::object() : ParseJson(own);
        save["StorageCommon"]["playerId"] = std::stoull(other);
        Json& progress = save["StorageDeco"]["aubrellCommonProtect"];
        progress["coin"] = kOtherAccountsCoins;
        progress["level"] = 1;
        Run(database, "INSERT INTO profiles VALUES (CAST(?1 AS INTEGER), CAST(?2 AS INTEGER), ?3)",
            {other, std::to_string(kOtherVersion), ToText(save)});
    }
    Run(database,
        "INSERT OR REPLACE INTO sessions (player, device, token, refresh_token, expires) SELECT CAST(?1 AS INTEGER), "
        "?2, ?3, ?4, expires FROM sessions WHERE player = CAST(?5 AS INTEGER) LIMIT 1",
        {other, device, Sha1::HashEx(kOtherToken), Sha1::HashEx(kOtherRefreshToken), player});
    Run(database, "COMMIT");

    const Database own = Open(preferences);
    SetPreference(own.get(), "token", EncipheredValue(kOtherToken));
    SetPreference(own.get(), "refreshToken", EncipheredValue(kOtherRefreshToken));
}

} // namespace lorimel::drive
