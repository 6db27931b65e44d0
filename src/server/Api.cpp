#include "server/Api.h"

#include "protocol/RC4.h"
#include "protocol/Sha1.h"
#include "protocol/Wire.h"
#include "server/RequestBounds.h"
#include "server/Sessions.h"
#include "server/services/Services.h"

#include <google/protobuf/message.h>

#include <algorithm>
#include <charconv>
#include <optional>

namespace lorimel::server {
namespace {

std::int64_t SystemTime()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

/// A gzipped body unpacks only as far as a plain one may reach.
std::unique_ptr<proto::Message> OpenRequest(const proto::Body& body, std::string_view name, std::string_view secret,
                                            std::size_t maxBytes)
{
    try {
        return body.Open(name, secret, nullptr, maxBytes);
    } catch (const std::runtime_error&) {
        throw Refusal{ErrorCode::ParameterError, "malformed body"};
    }
}

/// Past `bytes` the database takes no more pages, and every write that needs one fails.
void CapSize(Database& database, std::uint64_t bytes)
{
    Rows pageSize = database.Query("PRAGMA page_size");
    pageSize.Next();
    const auto pages = std::max<std::uint64_t>(1, bytes / static_cast<std::uint64_t>(pageSize.Number(0)));
    database.Run("PRAGMA max_page_count = " + std::to_string(pages));
}

std::set<std::string, std::less<>> ProductsOf(const ServerOptions& options)
{
    if (!options.products)
        return {};
    const std::vector<std::string> products = options.products();
    return {products.begin(), products.end()};
}

constexpr std::int64_t kMinuteMillis = 60'000;
constexpr std::int64_t kSecondMillis = 1000;
/// Players whose large replies are counted before those of a minute ago are swept out.
constexpr std::size_t kLargeReplySweep = 1024;
/// Tokens whose player is remembered, the latest handed out or used: more than all the logins of as many players as
/// the server serves at once. One forgotten counts as itself until its next request shows whose it is.
constexpr std::size_t kAskersKept = 65536;
/// Tries of one request that may leave their slow work for outside the lock. A request whose rows another changes
/// between each of them has its last try do the work inside.
constexpr int kUnlockedTries = 3;

/// Past a bound of the caller's own: nothing is done, and it is to ask again later.
struct Throttled {
    int retryAfterSeconds;
};

} // namespace

Api::Api(ServerOptions options)
    : options_{std::move(options)}, products_{ProductsOf(options_)}, database_{Database::FileIn(options_.dataFolder)}
{
    if (options_.secret.empty())
        throw std::invalid_argument{"the server needs an API secret"};

    CapSize(database_, options_.limits.databaseBytes);
    Transaction transaction{database_};
    startedAfresh_ = !database_.Query("SELECT 1 FROM sqlite_master").Next();
    CreateTables(Sessions::kTables);
    MendWith(Sessions::Mend);
    ServeAccounts(*this);
    ServeActivities(*this);
    ServeAnalytics(*this);
    ServeConfiguration(*this);
    ServeMail(*this);
    ServePayments(*this);
    ServeProfiles(*this);
    ServeSupport(*this);
    const std::int64_t schema = MendInTransaction();
    transaction.Commit();
    knownSchema_ = schema;
    RememberStoredAskers();
}

void Api::CreateTables(const char* sql)
{
    schema_.push_back(sql);
}

void Api::MendWith(std::function<void(Database&)> mend)
{
    menders_.push_back(std::move(mend));
}

void Api::KeepOfEachKey(const std::string& table, RowWorth worth)
{
    worths_.insert_or_assign(table, std::move(worth));
}

std::optional<std::int64_t> Api::WholeNumberIn(const TableRow& row, std::string_view column)
{
    const auto found = row.find(column);
    if (found == row.end())
        return std::nullopt;
    const std::string& text = found->second;
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

std::int64_t Api::MendInTransaction()
{
    database_.MakeTables(schema_, worths_);
    for (const auto& mend : menders_)
        mend(database_);
    return SchemaVersion();
}

std::int64_t Api::SchemaVersion()
{
    Rows rows = database_.Query("PRAGMA schema_version");
    rows.Next();
    return rows.Number(0);
}

bool Api::MendSchema()
{
    const std::lock_guard lock{mutex_};
    try {
        Transaction transaction{database_};
        // A column taken away is put back by the menders, as a table is by its statement.
        const std::int64_t before = SchemaVersion();
        const std::int64_t after = MendInTransaction();
        transaction.Commit();
        knownSchema_ = after;
        return after != before;
    } catch (const std::exception&) {
        // Then the request fails as it would have.
        return false;
    }
}

ApiReply Api::Handle(const ApiRequest& request)
{
    Endpoint endpoint;
    {
        const std::lock_guard lock{mutex_};
        const auto found = endpoints_.find({request.path, request.method});
        if (found == endpoints_.end())
            return {ErrorCode::ApiNotExistsError, "no such route"};
        endpoint = found->second;
    }

    // Unsealed and checked outside the lock, which a large body would otherwise hold for as long as a few small
    // calls take; refused only once its login has been checked, as it would be inside.
    std::unique_ptr<proto::Message> message;
    std::optional<Refusal> unfit;
    try {
        message = OpenRequest(request.body, endpoint.route.request, options_.secret, options_.limits.bodyBytes);
        Bound(*message, options_.limits);
    } catch (const Refusal& refusal) {
        unfit = refusal;
    } catch (const std::exception& failure) {
        return {ErrorCode::UnknownError, failure.what()};
    }

    ApiReply result;
    const auto reply = proto::Body{}.Open(proto::ReplyNameOf(endpoint.route.request), options_.secret);
    std::int64_t caller = 0;
    std::int64_t calledAt = 0;
    std::any kept;
    int tries = 0;
    std::vector<std::pair<std::string, std::int64_t>> issued;
    const auto handle = [&](Call& call) {
        call.kept = &kept;
        call.mayUnlock = tries < kUnlockedTries;
        if (!endpoint.route.entry.ignoreAuth) {
            Sessions::Identify(call, request.token);
            RememberAsker(Sha1::HashEx(request.token), call.player);
            if (const int wait = LargeReplyWait(call.player, call.now))
                throw Throttled{wait};
            caller = call.player;
            calledAt = call.now;
        }
        if (unfit)
            throw *unfit;
        endpoint.handler(call, *message, *reply);
        issued = std::move(call.issuedTokens);
    };
    // Outside the lock, so that the calls beside it wait for the write alone, never for the copy. A compressed body
    // counts by what it unpacks to, as that is what is written.
    if ((message ? message->ByteSizeLong() : request.body.bytes.size()) > options_.limits.smallBody)
        database_.AwaitCheckpoint();
    for (bool mended = false;;) {
        try {
            reply->Clear();
            Transact(handle);
        } catch (const Refusal& refusal) {
            result = {refusal.code, refusal.what()};
        } catch (const Unlocked& unlocked) {
            try {
                unlocked.work();
                if (options_.betweenTries)
                    options_.betweenTries();
            } catch (const std::exception& failure) {
                return {ErrorCode::UnknownError, failure.what()};
            }
            ++tries;
            continue;
        } catch (const Throttled& throttled) {
            return {.code = ErrorCode::UnknownError,
                    .message = "too many large replies",
                    .retryAfterSeconds = throttled.retryAfterSeconds};
        } catch (const std::exception& failure) {
            // A table taken away while the server runs is made again, and the request tried once more.
            if (!mended && MendSchema()) {
                mended = true;
                continue;
            }
            return {ErrorCode::UnknownError, failure.what()};
        }
        break;
    }
    for (const auto& [digest, player] : issued)
        RememberAsker(digest, player);
    // A refusal may carry a large reply too: a conflict carries the stored save.
    if (caller != 0 && reply->ByteSizeLong() > options_.limits.smallBody) {
        const std::lock_guard lock{mutex_};
        CountLargeReply(caller, calledAt);
    }
    result.body = proto::Body::Seal(*reply, options_.secret, request.acceptsGzip);
    return result;
}

std::size_t Api::Weight(std::string_view bytes, bool gzipped, std::size_t most) const
{
    if (!gzipped || bytes.size() > most)
        return bytes.size();
    return GunzippedSize(RC4::Decrypt(options_.secret, bytes), most);
}

std::string Api::AskerOf(const std::string& token)
{
    // Keyed as the logins are stored, so that those the database holds are known before their first request.
    const std::size_t key = std::hash<std::string>{}(Sha1::HashEx(token));
    const std::lock_guard lock{askersMutex_};
    const auto known = askers_.find(key);
    return known != askers_.end() ? "player " + std::to_string(known->second) : "token " + std::to_string(key);
}

void Api::RememberAsker(std::string_view tokenDigest, std::int64_t player)
{
    const std::size_t key = std::hash<std::string_view>{}(tokenDigest);
    const std::lock_guard lock{askersMutex_};
    if (const auto [entry, added] = askers_.try_emplace(key, player); !added) {
        entry->second = player;
        return;
    }
    askerOrder_.push_back(key);
    if (askerOrder_.size() > kAskersKept) {
        askers_.erase(askerOrder_.front());
        askerOrder_.pop_front();
    }
}

void Api::RememberStoredAskers()
{
    const std::lock_guard lock{mutex_};
    const std::int64_t now = options_.clock ? options_.clock() : SystemTime();
    Rows rows = database_.Query("SELECT token, player FROM sessions WHERE expires > ? AND typeof(player) = 'integer' "
                                "AND typeof(token) = 'blob' ORDER BY rowid DESC LIMIT ?",
                                now, static_cast<std::int64_t>(kAskersKept));
    std::vector<std::pair<std::string, std::int64_t>> stored;
    while (rows.Next())
        stored.emplace_back(rows.Text(0), rows.Number(1));
    // The oldest first, so that the newest are the last to be forgotten.
    for (auto login = stored.rbegin(); login != stored.rend(); ++login)
        RememberAsker(login->first, login->second);
}

int Api::LargeReplyWait(std::int64_t player, std::int64_t now)
{
    const auto found = largeReplies_.find(player);
    if (found == largeReplies_.end())
        return 0;
    std::deque<std::int64_t>& times = found->second;
    while (!times.empty() && times.front() <= now - kMinuteMillis)
        times.pop_front();
    if (times.size() < options_.limits.largeRepliesPerMinute)
        return 0;
    const std::int64_t due = times.front() + kMinuteMillis - now;
    return static_cast<int>(std::max<std::int64_t>(1, (due + kSecondMillis - 1) / kSecondMillis));
}

void Api::CountLargeReply(std::int64_t player, std::int64_t now)
{
    if (largeReplies_.size() >= kLargeReplySweep) {
        std::erase_if(largeReplies_, [&](const auto& entry) {
            return entry.second.empty() || entry.second.back() <= now - kMinuteMillis;
        });
    }
    largeReplies_[player].push_back(now);
}

void Api::Transact(const std::function<void(Call&)>& work)
{
    const std::lock_guard lock{mutex_};
    database_.KeepInPlace();
    Transaction transaction{database_};
    // A table that another program rebuilt while the server ran, as one without its key, is mended before this request
    // reads or writes it: a write to a table without its key adds a row where it would replace one, and every read
    // would go on taking the one that was there before. The transaction holds the file, so nothing changes it now.
    const std::int64_t schema = SchemaVersion() == knownSchema_ ? knownSchema_ : MendInTransaction();
    Call call{database_, options_, products_, options_.clock ? options_.clock() : SystemTime()};
    work(call);
    transaction.Commit();
    knownSchema_ = schema;
}

void Api::Replace(std::string_view requestName, std::function<void(proto::Message& reply)> answer)
{
    const std::lock_guard lock{mutex_};
    AddHandler(requestName,
               [answer = std::move(answer)](Call&, const proto::Message&, proto::Message& reply) { answer(reply); });
}

void Api::AddHandler(std::string_view requestName, Handler handler)
{
    const auto routes = BaseRoutes();
    const auto route = std::ranges::find(routes, requestName, &Route::request);
    if (route == routes.end())
        throw std::logic_error{"no route for " + std::string{requestName}};
    endpoints_[{route->entry.uri, route->entry.method}] = {*route, std::move(handler)};
}

} // namespace lorimel::server
