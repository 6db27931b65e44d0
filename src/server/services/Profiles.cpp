/// The cloud save: one copy for each player, which only a client that has seen the stored version may replace.
#include "protocol/profile.pb.h"
#include "server/services/Services.h"
#include "system/SaveProgress.h"
#include "system/SaveVersion.h"

#include <nlohmann/json.hpp>

#include <any>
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

/// What the rules read in an uploaded save and in the copy stored before it. Each save may be as long as a body, so
/// they are read with the lock let go, and used only while the stored copy is still the one they were read from.
struct UploadFacts {
    std::optional<std::int64_t> account;
    SaveProgress progress;
    /// The stored copy when they were read, and what it holds; unset where the player had none.
    std::optional<std::string> stored;
    SaveProgress storedProgress;
};

/// The facts of the upload beside the stored copy as it is now. Where they are not known yet, the request is tried
/// again once they are read outside the lock.
const UploadFacts& FactsOf(Call& call, const proto::CUpdateProfile& request)
{
    Rows rows = call.database.Query("SELECT json FROM profiles WHERE player = ?", call.player);
    std::optional<std::string> stored;
    if (rows.Next())
        stored = rows.Text(0);
    auto* kept = std::any_cast<UploadFacts>(call.kept);
    if (kept && kept->stored == stored)
        return *kept;
    const bool uploadRead = kept != nullptr;
    if (!kept)
        kept = &call.kept->emplace<UploadFacts>();
    auto work = [&request, kept, uploadRead, stored = std::move(stored)]() mutable {
        if (!uploadRead) {
            kept->account = AccountOf(request.profile().json());
            kept->progress = ProgressOf(request.profile().json());
        }
        // A chosen save replaces the stored one whatever it holds, so what that holds is not read.
        kept->storedProgress = stored && !request.chosen() ? ProgressOf(*stored) : SaveProgress{};
        kept->stored = std::move(stored);
    };
    if (call.mayUnlock)
        throw Unlocked{std::move(work)};
    work();
    return *kept;
}

/// A save that names another account than the login's came through a login that is not the device's own: it is
/// refused as a conflict that carries the copy stored here, which names its account, so that the device finds it out,
/// and one player's save never replaces another's.
template <class Reply>
void ExpectOwnAccount(Call& call, const UploadFacts& facts, Reply& reply)
{
    if (!facts.account || *facts.account == call.player || !facts.stored)
        return;
    Rows rows = call.database.Query("SELECT version FROM profiles WHERE player = ?", call.player);
    rows.Next();
    reply.mutable_profile()->set_version(static_cast<std::uint64_t>(rows.Number(0)));
    reply.mutable_profile()->set_json(*facts.stored);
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
void ExpectNoLessProgress(Call& call, const proto::CUpdateProfile& request, const UploadFacts& facts, Reply& reply)
{
    if (request.chosen() || !facts.stored || !HoldsLess(facts.progress, facts.storedProgress))
        return;
    Rows rows = call.database.Query("SELECT version FROM profiles WHERE player = ?", call.player);
    rows.Next();
    reply.mutable_profile()->set_version(static_cast<std::uint64_t>(rows.Number(0)));
    reply.mutable_profile()->set_json(*facts.stored);
    throw Refusal{ErrorCode::ProfileVersionConflictionError, "the save holds less progress than the stored copy"};
}

void Update(Call& call, const proto::CUpdateProfile& request, proto::SUpdateProfile& reply)
{
    ExpectVersion(call, request.old_version(), reply);
    const UploadFacts& facts = FactsOf(call, request);
    ExpectOwnAccount(call, facts, reply);
    ExpectNoLessProgress(call, request, facts, reply);
    Store(call, request.profile());
    reply.mutable_profile()->set_version(request.profile().version());
}

/// Of two copies of one player's save that a table without its key holds, the one worth keeping: a save before what
/// is none, the player's own before one that names no account, and that before another account's; then the one of
/// most progress, then the one written last by the save's own clock, then one whose version a game counts to. So a
/// copy of another time or another player never takes the place of the player's latest, nor one of less progress.
std::vector<std::int64_t> WorthOfProfile(const TableRow& row)
{
    const auto found = row.find("json");
    const std::string json = found != row.end() ? found->second : std::string{};
    const nlohmann::json save = nlohmann::json::parse(json, nullptr, false);
    const bool isSave = save.is_object() && save.contains("StorageCommon") && save["StorageCommon"].is_object();
    if (!isSave)
        return {0};
    const nlohmann::json& common = save["StorageCommon"];
    const std::optional<std::int64_t> account = AccountOf(json);
    const std::optional<std::int64_t> player = Api::WholeNumberIn(row, "player");
    const std::int64_t whose = !account ? 1 : account == player ? 2 : 0;
    const SaveProgress progress = ProgressOf(json);
    const auto written = common.find("updatedAt");
    const std::optional<std::int64_t> version = Api::WholeNumberIn(row, "version");
    return {1,
            whose,
            progress.level,
            progress.tasks,
            progress.delivered,
            written != common.end() && written->is_number_integer() ? written->get<std::int64_t>() : 0,
            version && *version >= 0 && static_cast<std::uint64_t>(*version) <= kMaxSaveVersion};
}

} // namespace

void ServeProfiles(Api& api)
{
    api.CreateTables("CREATE TABLE IF NOT EXISTS profiles (player INTEGER PRIMARY KEY, version INTEGER, json BLOB)");
    api.KeepOfEachKey("profiles", WorthOfProfile);
    api.Serve(Get);
    api.Serve(Create);
    api.Serve(Update);
}

} // namespace lorimel::server
