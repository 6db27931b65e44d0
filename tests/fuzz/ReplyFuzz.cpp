// Replies from the game server, as the client reads them: a status, the outcome headers and a sealed body, to a login
// or to any other request.
#include "FuzzInput.h"

#include "protocol/Body.h"
#include "protocol/Gzip.h"
#include "protocol/MessageTypeRegistry.h"
#include "protocol/RC4.h"
#include "protocol/Routes.h"
#include "protocol/account.pb.h"
#include "sdk/online/account/AccountManager.h"
#include "support/OnlineTest.h"
#include "support/ScriptedPeer.h"

#include <mutex>

namespace {

using namespace lorimel;

/// A request waits for a login for as long as its time-out, which the configuration may lengthen to a minute.
constexpr int kMostFrames = 3600;

/// A device that talks to a peer whose every answer is the one that the fuzzer wrote last. Logins succeed unless
/// their reply is the one being fuzzed.
class Device : public OnlineTest {
public:
    Device()
        : peer_{[this](ScriptedPeer::Connection& client) {
              for (std::string request = client.ReadRequest(); !request.empty(); request = client.ReadRequest())
                  client.Write(AnswerTo(request));
          }}
    {
        RestartAgainst(peer_.Url());
        // Requests that need a login reach the peer only after one.
        bool loggedIn = false;
        AccountManager::Instance().Login([&](bool) { loggedIn = true; });
        if (!Run([&] { return loggedIn; }))
            fuzz::Broken("the fuzzer's device cannot log in");
    }

    void TestBody() override {}

    void SetAnswer(std::string answer, bool loginsToo)
    {
        const std::lock_guard lock{mutex_};
        answer_ = std::move(answer);
        loginsToo_ = loginsToo;
    }

    std::string Seal(std::string_view bytes, bool gzip) const
    {
        return RC4::Encrypt(serverOptions.secret, gzip ? Gzip(bytes) : std::string{bytes});
    }

    /// False when it was not answered in time.
    bool Run(const std::function<bool()>& done)
    {
        for (int frame = 0; frame < kMostFrames; ++frame) {
            if (done())
                return true;
            RunFrames();
        }
        return done();
    }

private:
    std::string AnswerTo(const std::string& request)
    {
        const std::lock_guard lock{mutex_};
        if (loginsToo_ || !request.starts_with("POST /api/account/login"))
            return answer_;
        proto::SLogin login;
        login.set_player_id(7);
        login.set_token("token");
        login.set_refresh_token("refresh");
        login.set_expire(3'600'000);
        const std::string body = proto::Body::Seal(login, serverOptions.secret, false).bytes;
        return ScriptedPeer::Response(200, "x-errno: 0\r\nx-errmsg: ok\r\n", body);
    }

    std::mutex mutex_;
    std::string answer_;
    bool loginsToo_ = false;
    ScriptedPeer peer_;
};

Device* theDevice = nullptr;

std::string Answer(fuzz::FuzzInput& input)
{
    const std::uint8_t flags = input.Byte();
    const int status = flags & 1 ? 200 + input.Byte() * 3 : 200;
    std::string headers;
    if (!(flags & 2))
        headers += fmt::format("x-errno: {}\r\n", input.Line());
    if (!(flags & 4))
        headers += fmt::format("x-errmsg: {}\r\n", input.Line());
    const bool gzip = flags & 8;
    if (gzip)
        headers += "x-gzip: 1\r\n";
    const std::string body = flags & 16 ? std::string{input.Rest()} : theDevice->Seal(input.Rest(), gzip);
    return ScriptedPeer::Response(status, headers, body);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::SilenceLog();
    theDevice = new Device;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::FuzzInput input{data, size};
    const std::span<const Route> routes = BaseRoutes();
    const std::size_t choice = input.Choice(routes.size() + 1);
    const bool isLogin = choice == routes.size();
    theDevice->SetAnswer(Answer(input), isLogin);

    bool answered = false;
    if (isLogin) {
        AccountManager::Instance().Login([&](bool) { answered = true; });
    } else {
        const auto type = proto::MessageTypeRegistry::FindByName(proto::MessageTypeRegistry::kPrefix +
                                                                 std::string{routes[choice].request});
        if (!type)
            return 0;
        APIManager::Instance().Send(
            *type->CreateEmpty(), [&](const proto::Message&) { answered = true; },
            [&](ErrorCode, const std::string&, const proto::Message*) { answered = true; });
    }
    if (!theDevice->Run([&] { return answered; }))
        fuzz::Broken("a request was never answered");
    fuzz::RequireNoFault("reply");
    return 0;
}
