/// The game API apart from HTTP: finds a request's route, checks its login, and runs its handler in one transaction.
#pragma once

#include "protocol/Body.h"
#include "protocol/Enums.h"
#include "protocol/Routes.h"
#include "server/Database.h"
#include "server/ServerOptions.h"

#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <vector>

namespace lorimel::server {

/// Thrown by a handler to refuse a request. Its changes are undone; what it put into the reply is still sent.
struct Refusal : std::runtime_error {
    Refusal(ErrorCode errorCode, const char* reason) : std::runtime_error{reason}, code{errorCode} {}

    ErrorCode code;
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
};

class Api {
public:
    explicit Api(ServerOptions options);

    /// Never throws: every failure is a reply.
    ApiReply Handle(const ApiRequest& request);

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
    /// Makes the tables and columns that are gone and mends their rows; whether any had to be made.
    bool MendSchema();
    std::int64_t SchemaVersion();

    const ServerOptions options_;
    const std::set<std::string, std::less<>> products_;
    std::mutex mutex_;
    Database database_;
    bool startedAfresh_ = false;
    std::vector<const char*> schema_;
    std::vector<std::function<void(Database&)>> menders_;
    /// By path and method.
    std::map<std::pair<std::string_view, std::string_view>, Endpoint> endpoints_;
};

} // namespace lorimel::server
