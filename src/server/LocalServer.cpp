/*
 * Puts the API and the asset files behind one HTTP server on loopback. That server calls back into
 * this object: `Weight` and `Asker` on its reading thread, `Route` on its handler threads. A POST
 * goes through `Answer` to the API and returns through `Written` as a response; a GET or HEAD
 * below the asset path is served from the asset folder. The other methods that touch data go to
 * the same API directly, on their caller's thread.
 */
#include "server/LocalServer.h"

#include "server/Api.h"
#include "server/AssetFiles.h"
#include "server/HttpServer.h"
#include "server/services/Services.h"

namespace lorimel::server {
namespace {

namespace header = proto::header;

constexpr char kLoopback[] = "127.0.0.1";
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr int kTooManyRequests = 429;

std::string HeaderOf(const Request& request, std::string_view name)
{
    const std::string* value = request.Header(name);
    return value ? *value : std::string{};
}

ApiReply Answer(Api& api, const Request& request)
{
    if (HeaderOf(request, "content-type").starts_with("multipart/form-data"))
        return {ErrorCode::ParameterError, "malformed body"};
    // The parser has emptied such a body, so without this check the API would take it for an empty
    // one.
    if (request.bodyTooLarge)
        return {ErrorCode::ParameterError, "body too large"};

    // The two gzip fields count by their presence alone: a value of "0" still means yes.
    return api.Handle({.path = request.path,
                       .method = HeaderOf(request, header::kMethod),
                       .token = HeaderOf(request, header::kToken),
                       .body = {.bytes = request.body, .gzipped = request.Header(header::kGzip) != nullptr},
                       .acceptsGzip = request.Header(header::kAcceptGzip) != nullptr});
}

Response Written(ApiReply reply)
{
    // A reply that asks for a wait carries nothing else: its code, message and body are dropped.
    if (reply.retryAfterSeconds > 0)
        return {.status = kTooManyRequests, .headers = {{"Retry-After", std::to_string(reply.retryAfterSeconds)}}};
    // The status stays 200 for API errors too; the outcome travels in the number and message
    // headers.
    Response response{.headers = {{header::kErrorNumber, std::to_string(static_cast<int>(reply.code))},
                                  {header::kErrorMessage, std::move(reply.message)}},
                      .body = std::move(reply.body.bytes)};
    if (reply.body.gzipped)
        response.headers.emplace_back(header::kGzip, "1");
    response.headers.emplace_back("Content-Type", proto::kBodyContentType);
    return response;
}

} // namespace

// `api_` must be built before `http_`, which listens as soon as it is constructed and whose
// callbacks use the API; the member order in the class ensures it. The callbacks capture `this`,
// so the object must stay where it is. `port_` is read back from the server because the option may
// be 0, for a free port.
LocalServer::LocalServer(ServerOptions options)
    : assetFolder_{options.assetFolder},
      api_{std::make_unique<Api>(options)},
      http_{std::make_unique<HttpServer>(
          options.limits, [this](const Request& request) { return Route(request); }, options.port,
          [this, most = options.limits.smallBody](const Request& request) { return Weight(request, most); },
          [this](const Request& request) { return Asker(request); })},
      port_{http_->Port()}
{
}

// The server goes first: its handlers use the API.
LocalServer::~LocalServer()
{
    // Waits for the handler threads to end, so no callback runs past this line.
    http_.reset();
}

Response LocalServer::Route(const Request& request) const
{
    // Every call of the API is a POST, whatever its path; the API answers a path that it does not know.
    if (request.method == "POST")
        return Written(Answer(*api_, request));
    if (request.method != "GET" && request.method != "HEAD")
        return {.status = kBadRequest};
    const std::string_view path = request.path;
    const std::size_t prefix = std::string_view{kAssetPath}.size();
    // The bare prefix names no file and gets 404; "/assets/ui/a.png" is looked up as "ui/a.png".
    if (path.starts_with(kAssetPath) && path.size() > prefix)
        return ServeAssetFile(assetFolder_, std::string{path.substr(prefix)}, request);
    return {.status = kNotFound};
}

std::size_t LocalServer::Weight(const Request& request, std::size_t most) const
{
    // Only a POST reaches the API, so nothing else is ever unpacked and its plain size will do.
    if (request.method != "POST")
        return request.body.size();
    return api_->Weight(request.body, request.Header(header::kGzip) != nullptr, most);
}

std::string LocalServer::Asker(const Request& request) const
{
    const std::string* token = request.Header(header::kToken);
    // An empty result exempts the request from the bound on requests in flight.
    return request.method == "POST" && token && !token->empty() ? api_->AskerOf(*token) : std::string{};
}

bool LocalServer::StartedAfresh() const
{
    return api_->StartedAfresh();
}

std::size_t LocalServer::MostBodyBytesHeld() const
{
    return http_->MostBodyBytesHeld();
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
    // Filled through the reference, so this relies on the callback having run when `Transact`
    // returns.
    api_->Transact([&](Call& call) { batches = StoredAnalytics(call); });
    return batches;
}

void LocalServer::Replace(std::string_view requestName, std::function<void(proto::Message& reply)> answer)
{
    api_->Replace(requestName, std::move(answer));
}

} // namespace lorimel::server
