/// The game API apart from HTTP: finds a request's route, checks its login, and runs its handler in one transaction.
#pragma once

#include "protocol/Body.h"
#include "protocol/Enums.h"
#include "protocol/Routes.h"
#include "server/Database.h"
#include "server/ServerOptions.h"

#include <any>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace lorimel::server {

/// Thrown by a handler to refuse a request. Its changes are undone; what it put into the reply is still sent.
struct Refusal : std::runtime_error {
    Refusal(ErrorCode errorCode, const char* reason) : std::runtime_error{reason}, code{errorCode} {}

    ErrorCode code;
};

/// Thrown by a handler whose request needs work too slow to do while every other request waits, such as reading a
/// large save: what the handler did is undone, `work` runs with the lock let go, and the request is handled again
/// from the start, with `Call::kept` as `work` left it.
struct Unlocked {
    std::function<void()> work;
};

/// What a handler knows besides its request.
struct Call {
    Database& database;
    const ServerOptions& options;
    /// The store products that the shop sells, by id.
    const std::set<std::string, std::less<>>& products;
    /// Milliseconds since 1970.
    std::int64_t now = 0;
    /// Whose token came with the request; unset on the routes that need no login.
    std::int64_t player = 0;
    std::string device;
    /// What the handler keeps for itself between the tries of one request, as `Unlocked::work` left it.
    std::any* kept = nullptr;
    /// Whether the handler may still throw `Unlocked`; once not, it does the slow work where it stands.
    bool mayUnlock = false;
    /// The digests of the access tokens that the call handed out, with their player: each of their requests counts
    /// as that player's from the first.
    std::vector<std::pair<std::string, std::int64_t>> issuedTokens;
};

struct ApiRequest {
    std::string path;
    std::string method;
    std::string token;
    proto::Body body;
    bool acceptsGzip = false;
};

struct ApiReply {
    ErrorCode code = ErrorCode::Success;
    std::string message = "ok";
    proto::Body body;
    /// Set when the caller is past a bound of its own and is to ask again after this many seconds; nothing was done.
    int retryAfterSeconds = 0;
};

class Api {
public:
    explicit Api(ServerOptions options);

    /// Never throws: every failure is a reply.
    ApiReply Handle(const ApiRequest& request);

    /// The bytes of the message that a body holds, a gzipped one counted as far as it unpacks and no further than
    /// just past `most`: what handling it costs. Cheap, for the reading thread: a body larger than `most` on the
    /// wire is not opened.
    std::size_t Weight(std::string_view bytes, bool gzipped, std::size_t most) const;
    /// Who sends a request with this token: its player, once a request has shown whose it is, else the token itself.
    /// Cheap, for the reading thread: it never waits for a call.
    std::string AskerOf(const std::string& token);

    template <class Request>
    void Serve(void (*handler)(Call&, const Request&, proto::ReplyTo<Request>&))
    {
        AddHandler(Request::descriptor()->name(), [handler](Call& call, const auto& request, auto& reply) {
            handler(call, static_cast<const Request&>(request), static_cast<proto::ReplyTo<Request>&>(reply));
        });
    }

    /// From now on fills the replies to requests named `requestName` with `answer` alone, leaving their service out:
    /// for tests of answers that the services never give.
    void Replace(std::string_view requestName, std::function<void(proto::Message& reply)> answer);

    /// Runs `work` in a transaction, with no request in between.
    void Transact(const std::function<void(Call&)>& work);

    /// Names the statements that make a service's tables, which leave existing ones alone: they run once every
    /// service is named, and again wherever a table is found gone.
    void CreateTables(const char* sql);
    /// Puts back what a service's rows lack that its other rows still know, once every table is there: as the database
    /// opens, and again after a table was found gone while the server ran.
    void MendWith(std::function<void(Database&)> mend);
    /// Of the rows that a table which lost its key holds for one key, the one that `worth` values most is the one kept
    /// as the key comes back, rather than the first.
    void KeepOfEachKey(const std::string& table, RowWorth worth);
    /// A column of such a row that spells a whole number, as its worth reads it.
    static std::optional<std::int64_t> WholeNumberIn(const TableRow& row, std::string_view column);

    /// Whether the database had no tables when it was opened.
    bool StartedAfresh() const { return startedAfresh_; }
    const ServerOptions& Options() const { return options_; }

private:
    using Handler = std::function<void(Call&, const proto::Message&, proto::Message&)>;

    struct Endpoint {
        Route route;
        Handler handler;
    };

    void AddHandler(std::string_view requestName, Handler handler);
    /// Seconds until the player may be given one more large reply, or 0 when it may now.
    int LargeReplyWait(std::int64_t player, std::int64_t now);
    void CountLargeReply(std::int64_t player, std::int64_t now);
    void RememberAsker(std::string_view tokenDigest, std::int64_t player);
    /// The players of the logins that the database holds, the newest first, so that a restart forgets none.
    void RememberStoredAskers();

    /// Makes the tables and columns that are gone and mends their rows; whether any had to be made.
    bool MendSchema();
    /// The same inside a transaction, under the lock; the schema's version that it leaves.
    std::int64_t MendInTransaction();
    std::int64_t SchemaVersion();

    const ServerOptions options_;
    const std::set<std::string, std::less<>> products_;
    std::mutex mutex_;
    Database database_;
    bool startedAfresh_ = false;
    std::vector<const char*> schema_;
    std::vector<std::function<void(Database&)>> menders_;
    RowWorths worths_;
    /// The schema's version as the server last made or mended it; under `mutex_`. Another program that changes a table
    /// (rebuilds it without its key, say) moves it.
    std::int64_t knownSchema_ = 0;
    /// By path and method.
    std::map<std::pair<std::string_view, std::string_view>, Endpoint> endpoints_;
    /// When each player was last given its large replies, oldest first, within the last minute; under `mutex_`.
    std::map<std::int64_t, std::deque<std::int64_t>> largeReplies_;
    /// The players of the tokens seen lately, by a hash of the token, so that none is kept as it came.
    std::mutex askersMutex_;
    std::unordered_map<std::size_t, std::int64_t> askers_;
    /// The keys of `askers_`, oldest first, so that the oldest is forgotten first.
    std::deque<std::size_t> askerOrder_;
};

} // namespace lorimel::server
