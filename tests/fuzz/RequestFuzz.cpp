// Requests to the local server, on every route, with and without a login, sealed as a client seals them or not at all.
#include "FuzzInput.h"

#include "protocol/Gzip.h"
#include "protocol/RC4.h"
#include "protocol/Sha1.h"
#include "protocol/Wire.h"
#include "protocol/account.pb.h"
#include "server/Api.h"
#include "support/TemporaryFolder.h"

namespace {

using namespace lorimel;

constexpr char kSecret[] = "a secret for the fuzzer";
constexpr std::int64_t kStartMillis = 1'700'000'000'000;

struct Server {
    // The clock reads this object's `now` through the captured pointer, so a Server must not be
    // copied or moved once built.
    Server()
        : api{server::ServerOptions{.dataFolder = folder.Path(), .secret = kSecret, .clock = [this] { return now; }}}
    {
        proto::CLogin login;
        login.set_device_id("fuzzer");
        // The login's checksum is the SHA-1 of the device id followed directly by the secret.
        login.set_checksum(Sha1::HashEx(login.device_id() + kSecret));
        const server::ApiReply reply = api.Handle(
            {.path = "/api/account/login", .method = "POST", .body = proto::Body::Seal(login, kSecret, false)});
        // The cast to a reference throws if the reply is another message, and the token is copied
        // before the opened message goes away at the end of the statement.
        token = dynamic_cast<const proto::SLogin&>(*reply.body.Open("SLogin", kSecret)).token();
        if (token.empty())
            fuzz::Broken("the fuzzer cannot log in");
    }

    // Declared before `api`, as is `now`, because members are built in this order and the options
    // of `api` use both.
    TemporaryFolder folder;
    std::int64_t now = kStartMillis;
    server::Api api;
    std::string token;
};

// Shared by all inputs: what earlier ones stored, and the time they added, is still there for the
// next.
Server* theServer = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::SilenceLog();
    theServer = new Server;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::FuzzInput input{data, size};
    const std::span<const Route> routes = BaseRoutes();
    const Route& route = routes[input.Choice(routes.size())];
    const std::uint8_t flags = input.Byte();
    // Whole minutes, from 0 to 255, and only forwards. The token from the start is not renewed, so
    // it ages as inputs go by.
    theServer->now += input.Byte() * std::int64_t{60'000};

    // A login's token, none, or one of the fuzzer's.
    const std::string token = flags & 1 ? theServer->token : flags & 16 ? std::string{input.Line()} : "";
    // Taken after the token, since Line() consumes its text and would otherwise leave it at the
    // front of the message.
    const std::string_view message = input.Rest();
    const bool gzipped = flags & 2;
    server::ApiRequest request{.path = std::string{route.entry.uri},
                               .method = std::string{route.entry.method},
                               .token = token,
                               .body = {.gzipped = gzipped},
                               .acceptsGzip = (flags & 4) != 0};
    // Raw bytes go in as they are while `gzipped` may still be set, so flags of 10 announce
    // compression that nobody applied.
    if (flags & 8)
        request.body.bytes = message;
    else
        request.body.bytes = RC4::Encrypt(kSecret, gzipped ? Gzip(message) : std::string{message});

    const server::ApiReply reply = theServer->api.Handle(request);
    // Holds for refusals as well: whatever the request was, the reply must open as the type that
    // belongs to the route.
    try {
        (void)reply.body.Open(proto::ReplyNameOf(route.request), kSecret);
    } catch (const std::exception&) {
        fuzz::Broken("a reply that its client cannot open");
    }
    return 0;
}
