#include "server/LocalServer.h"

#include "server/Api.h"
#include "server/AssetFiles.h"
#include "server/TimedServer.h"
#include "server/services/Services.h"

namespace lorimel::server {
namespace {

namespace header = proto::header;

constexpr char kLoopback[] = "127.0.0.1";
// Enough that clients which are slow with their requests leave most workers to the others.
constexpr std::size_t kWorkerThreads = 32;
// Room for a burst of connections: a shorter queue makes the system drop them, and their clients retry after a second.
constexpr int kBacklog = 1024;
constexpr auto kEachTransfer = std::chrono::seconds{5};
constexpr std::size_t kMaxBodyBytes = std::size_t{4} << 20;

ApiReply Answer(Api& api, const httplib::Request& request, const httplib::ContentReader& read)
{
    if (request.is_multipart_form_data())
        return {ErrorCode::ParameterError, "malformed body"};

    ApiRequest call{.path = request.path,
                    .method = request.get_header_value(header::kMethod),
                    .token = request.get_header_value(header::kToken),
                    .body = {.gzipped = request.has_header(header::kGzip)},
                    .acceptsGzip = request.has_header(header::kAcceptGzip)};

    // An oversized body is read to its end and dropped: hanging up on the sender would lose it the reply.
    std::size_t received = 0;
    const bool whole = read([&](const char* bytes, std::size_t count) {
        received += count;
        if (received <= kMaxBodyBytes)
            call.body.bytes.append(bytes, count);
        return true;
    });
    if (!whole || received > kMaxBodyBytes)
        return {ErrorCode::ParameterError, whole ? "body too large" : "body cut short"};
    return api.Handle(call);
}

void Write(const ApiReply& reply, httplib::Response& response)
{
    response.status = 200;
    response.set_header(header::kErrorNumber, std::to_string(static_cast<int>(reply.code)));
    response.set_header(header::kErrorMessage, reply.message);
    if (reply.body.gzipped)
        response.set_header(header::kGzip, "1");
    response.set_content(reply.body.bytes, proto::kBodyContentType);
}

void Configure(httplib::Server& http)
{
    // The library's default lets a second server share the port unnoticed.
    http.set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
}

} // namespace

LocalServer::LocalServer(ServerOptions options)
    : api_{std::make_unique<Api>(options)},
      http_{std::make_unique<TimedServer>(TimedServer::Limits{.wholeRequest = options.requestTime,
                                                              .eachTransfer = kEachTransfer,
                                                              .workers = kWorkerThreads,
                                                              .backlog = kBacklog})},
      port_{options.port}
{
    Configure(*http_);
    http_->Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                             const httplib::ContentReader& read) { Write(Answer(*api_, request, read), response); });
    http_->Get(std::string{kAssetPath} + "(.+)", [folder = options.assetFolder](const auto& request, auto& response) {
        ServeAssetFile(folder, request.matches[1], request, response);
    });

    port_ = http_->Bind(kLoopback, port_);
    if (port_ < 0)
        throw std::runtime_error{"the server cannot listen on port " + std::to_string(options.port)};

    listener_ = std::thread{[this] { http_->listen_after_bind(); }};
    // The library ignores a stop that comes before this.
    while (!http_->is_running())
        std::this_thread::yield();
}

LocalServer::~LocalServer()
{
    http_->stop();
    listener_.join();
}

bool LocalServer::StartedAfresh() const
{
    return api_->StartedAfresh();
}

std::string LocalServer::Url() const
{
    return std::string{"http://"} + kLoopback + ":" + std::to_string(port_);
}

void LocalServer::PostMail(const proto::Mail& mail)
{
    api_->Transact([&](Call& call) { StoreMail(call, mail); });
}

void LocalServer::SetPlayerProperty(std::int64_t player, const std::string& name, const std::string& value)
{
    api_->Transact([&](Call& call) { StorePlayerProperty(call, player, name, value); });
}

std::vector<std::string> LocalServer::AnalyticsBatches()
{
    std::vector<std::string> batches;
    api_->Transact([&](Call& call) { batches = StoredAnalytics(call); });
    return batches;
}

void LocalServer::Replace(std::string_view requestName, std::function<void(proto::Message& reply)> answer)
{
    api_->Replace(requestName, std::move(answer));
}

} // namespace lorimel::server
