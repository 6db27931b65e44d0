/// The cloud save: one copy for each player, which only a client that has seen the stored version may replace.
#include "protocol/profile.pb.h"
#include "server/services/Services.h"
#include "system/SaveProgress.h"
#include "system/SaveVersion.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace lorimel::server {
namespace {

/// Refuses the call unless the stored copy has the version that the client expects. A conflict carries that copy.
template <class Reply>
void ExpectVersion(Call& call, std::uint64_t expected, Reply& reply)
{
    Rows rows = call.database.Query("SELECT version, json FROM profiles WHERE player = ?", call.player);
    if (!rows.Next())
        throw Refusal{ErrorCode::ProfileNotExistsError, "no profile"};
    const auto stored = static_cast<std::uint64_t>(rows.Number(0));
    // No game counts its save that far, nor below nought: such a version is damage to the database, and whoever asks
    // has seen as much of the copy as anyone, or the player's saves would never reach it again.
    if (stored == expected || stored > kMaxSaveVersion)
        return;
    reply.mutable_profile()->set_version(stored);
    reply.mutable_profile()->set_json(rows.Text(1));
    throw Refusal{ErrorCode::ProfileVersionConflictionError, "the profile has another version"};
}

/// Reads only as far as the save's own account, and builds nothing of the rest: a save may be as long as a body.
class AccountFinder : public nlohmann::json_sax<nlohmann::json> {
public:
    std::optional<std::int64_t> account;

    bool null() override { return Value(); }
    bool boolean(bool /*value*/) override { return Value(); }
    bool number_integer(number_integer_t /*value*/) override { return Value(); }
    bool number_unsigned(number_unsigned_t value) override
    {
        if (depth_ == 2 && inCommon_ && key_ == "playerId") {
            if (value > 0)
                account = static_cast<std::int64_t>(value);
            return false;
        }
        return Value();
    }
    bool number_float(number_float_t /*value*/, const string_t& /*text*/) override { return Value(); }
    bool string(string_t& /*value*/) override { return Value(); }
    bool binary(binary_t& /*value*/) override { return Value(); }
    bool start_object(std::size_t /*size*/) override { return Open(); }
    bool key(string_t& value) override
    {
        key_ = value;
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t /*size*/) override { return Open(); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::detail::exception& /*error*/) override
    {
        return false;
    }

private:
    bool Value()
    {
        // Past the common record's account, nothing later can name one.
        return !(depth_ == 2 && inCommon_ && key_ == "playerId");
    }
    bool Open()
    {
        ++depth_;
        if (depth_ == 2)
            inCommon_ = key_ == "StorageCommon";
        return true;
    }
    bool Close()
    {
        if (depth_ == 2 && inCommon_)
            return false;
        --depth_;
        return true;
    }

    int depth_ = 0;
    bool inCommon_ = false;
    std::string key_;
};

/// The account that a save names as its own, where it names one.
std::optional<std::int64_t> AccountOf(const std::string& json)
{
    AccountFinder finder;
    nlohmann::json::sax_parse(json, &finder, nlohmann::json::input_format_t::json, false);
    return finder.account;
}

/// A save that names another account than the login's came through a login that is not the device's own: it is
/// refused as a conflict that carries the copy stored here, which names its account, so that the device finds it out,
/// and one player's save never replaces another's.
template <class Reply>
void ExpectOwnAccount(Call& call, const proto::Profile& profile, Reply& reply)
{
    const std::optional<std::int64_t> named = AccountOf(profile.json());
    if (!named || *named == call.player)
        return;
    Rows rows = call.database.Query("SELECT version, json FROM profiles WHERE player = ?", call.player);
    if (!rows.Next())
        return;
    reply.mutable_profile()->set_version(static_cast<std::uint64_t>(rows.Number(0)));
    reply.mutable_profile()->set_json(rows.Text(1));
    throw Refusal{ErrorCode::ProfileVersionConflictionError, "the save is another account's"};
}

void Store(Call& call, const proto::Profile& profile)
{
    // An absent profile reads as an empty one, which must not replace a save.
    if (profile.json().empty())
        throw Refusal{ErrorCode::ParameterError, "no profile in the request"};
    // The column holds 64 signed bits; past them the version would be kept as a negative one.
    if (profile.version() > kMaxSaveVersion)
        throw Refusal{ErrorCode::ParameterError, "the profile's version is past what any game counts to"};
    call.database.Run("INSERT OR REPLACE INTO profiles VALUES (?, ?, ?)", call.player,
                      static_cast<std::int64_t>(profile.version()), profile.json());
}

void Get(Call& call, const proto::CGetProfile& request, proto::SGetProfile& reply)
{
    ExpectVersion(call, request.old_version(), reply);
}

void Create(Call& call, const proto::CCreateProfile& request, proto::SCreateProfile&)
{
    if (call.database.Query("SELECT 1 FROM profiles WHERE player = ?", call.player).Next())
        throw Refusal{ErrorCode::ProfileExistsError, "the profile exists"};
    Store(call, request.profile());
}

/// A save of less progress than the stored copy replaces it only where the player chose it over that copy: whatever
/// version the client names, it is refused as a conflict that carries the stored copy, and the player is asked.
template <class Reply>
void ExpectNoLessProgress(Call& call, const proto::CUpdateProfile& request, Reply& reply)
{
    if (request.chosen())
        return;
    Rows rows = call.database.Query("SELECT version, json FROM profiles WHERE player = ?", call.player);
    if (!rows.Next())
        return;
    const std::string stored = rows.Text(1);
    if (!HoldsLess(ProgressOf(request.profile().json()), ProgressOf(stored)))
        return;
    reply.mutable_profile()->set_version(static_cast<std::uint64_t>(rows.Number(0)));
    reply.mutable_profile()->set_json(stored);
    throw Refusal{ErrorCode::ProfileVersionConflictionError, "the save holds less progress than the stored copy"};
}

void Update(Call& call, const proto::CUpdateProfile& request, proto::SUpdateProfile& reply)
{
    ExpectVersion(call, request.old_version(), reply);
    ExpectOwnAccount(call, request.profile(), reply);
    ExpectNoLessProgress(call, request, reply);
    Store(call, request.profile());
    reply.mutable_profile()->set_version(request.profile().version());
}

} // namespace

void ServeProfiles(Api& api)
{
    api.CreateTables("CREATE TABLE IF NOT EXISTS profiles (player INTEGER PRIMARY KEY, version INTEGER, json BLOB)");
    api.Serve(Get);
    api.Serve(Create);
    api.Serve(Update);
}

} // namespace lorimel::server
