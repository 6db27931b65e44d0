/*
 * Puts HTTPS calls and WebSockets before a scripted peer and checks that both judge its
 * certificate alike. The peer's side of each handshake says whether a client accepted the
 * certificate, while the clients' own error texts say why one refused. The trust store is chosen
 * through SSL_CERT_FILE and SSL_CERT_DIR, which the tests change while the process runs. Nothing
 * completes without the frame loop, so waits go through Until, which steps it.
 */
#include "engine/core/FrameLoop.h"
#include "engine/http/Http.h"
#include "engine/http/WebSocket.h"
#include "support/OnlineTest.h"
#include "support/ScriptedPeer.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <atomic>
#include <fstream>
#include <future>

namespace lorimel {
namespace {

using namespace std::chrono_literals;

/// HTTPS and the WebSocket meet the same certificate under the same trust store.
class TlsTrustTest : public OnlineTest {
protected:
    /// Whether the peer saw each client finish the handshake, HTTPS first.
    std::vector<bool> Offer(const TlsIdentity& identity)
    {
        // The peer's handler appends to the vector while the waiting loops read its size, so both
        // sides hold this mutex. Both are declared outside the inner block because the handler
        // refers to them for as long as the peer lives.
        std::mutex mutex;
        std::vector<bool> accepted;
        https_.clear();
        webSocket_.clear();
        bool socketEnded = false;
        {
            const ScriptedPeer peer{[&](ScriptedPeer::Connection& client) {
                const bool ok = client.OfferTls(identity);
                const std::lock_guard lock{mutex};
                accepted.push_back(ok);
            }};
            // The socket is opened only after this call has ended and been recorded, which is what
            // puts the HTTPS result first in the vector.
            const std::shared_ptr<HttpCall> https = Http::Send({.url = peer.Url("https") + "/"});
            Until([&] { return https->IsDone(); });
            https_ = https->Error();
            // The call can be done before the handler has stored its result, so the end of the
            // call alone does not show that the first entry is there.
            Until([&] {
                const std::lock_guard lock{mutex};
                return accepted.size() == 1;
            });
            WebSocket socket{peer.Url("wss") + "/"};
            // Waits for both sides: the handler's second entry and the socket's own end. An
            // accepted socket ends too, as the handler returns right after the handshake, so
            // Closed counts as well as Failed.
            Until([&] {
                for (const WebSocket::Event& event : socket.Poll()) {
                    if (event.kind == WebSocket::Event::Kind::Failed || event.kind == WebSocket::Event::Kind::Closed) {
                        webSocket_ = event.data;
                        socketEnded = true;
                    }
                }
                const std::lock_guard lock{mutex};
                return accepted.size() == 2 && socketEnded;
            });
        }
        return accepted;
    }

    /// Whether a plain request that the server sends on to HTTPS trusts the server there.
    static bool SentOnToHttps(const TlsIdentity& identity)
    {
        std::atomic<int> connections = 0;
        std::atomic<bool> trusted = false;
        const ScriptedPeer peer{[&](ScriptedPeer::Connection& client) {
            // The counter tells the two connections apart: the first sees 0 and gets the plain 302
            // answer, the next sees 1 and is offered TLS. If the client never follows the
            // redirect, the result stays false.
            if (connections++ > 0) {
                trusted = client.OfferTls(identity);
                return;
            }
            client.ReadRequest();
            client.Write(ScriptedPeer::Response(302, "Location: " + peer.Url("https") + "/\r\n"));
        }};
        const std::shared_ptr<HttpCall> plain = Http::Send({.url = peer.Url() + "/"});
        Until([&] { return plain->IsDone(); });
        return trusted;
    }

    // Checks the condition before the first step, so one that already holds costs no frame. After
    // 30 seconds it throws, which fails the test instead of letting it hang.
    static void Until(const std::function<bool()>& done)
    {
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                throw std::runtime_error{"what the test waits for does not happen"};
            FrameLoop::Step(0);
            std::this_thread::sleep_for(1ms);
        }
    }

    // How each client's last attempt ended, in its own words. Offer empties both first, so no text
    // is left over from an earlier call.
    std::string https_;
    std::string webSocket_;
};

TEST_F(TlsTrustTest, BothRefuseAStrangerAndBothAcceptItOnceTrusted)
{
    const TlsIdentity identity;
    EXPECT_THAT(Offer(identity), testing::ElementsAre(false, false));
    EXPECT_THAT(https_, testing::HasSubstr("certificate"));
    EXPECT_THAT(webSocket_, testing::HasSubstr("certificate is not trusted"));

    const std::filesystem::path trusted = folder / "trusted.pem";
    std::ofstream{trusted} << identity.CertificatePem();
    // The first offer has already been refused in this process, so the second can succeed only if
    // the changed variable is taken into account for new connections.
    restore.SetEnvironment("SSL_CERT_FILE", trusted.c_str());
    EXPECT_THAT(Offer(identity), testing::ElementsAre(true, true));
    // The peer sends no reply after the handshake, so these calls may still end in an error. Only
    // a complaint about the certificate is ruled out.
    EXPECT_THAT(https_, testing::Not(testing::HasSubstr("certificate")));
    EXPECT_THAT(webSocket_, testing::Not(testing::HasSubstr("certificate")));
    EXPECT_TRUE(SentOnToHttps(identity));

    // Trusting one certificate is not trusting every other.
    EXPECT_THAT(Offer(TlsIdentity{}), testing::ElementsAre(false, false));
}

TEST_F(TlsTrustTest, ASettingThatCannotBeFollowedMakesBothRefuseEveryServerInTheSameWords)
{
    const TlsIdentity identity;
    const std::filesystem::path trusted = folder / "trusted.pem";
    std::ofstream{trusted} << identity.CertificatePem();
    const std::filesystem::path unreadable = folder / "unreadable.pem";
    std::ofstream{unreadable} << "no certificate";
    const struct {
        const char* variable;
        std::filesystem::path path;
        const char* why;
    } kCases[] = {
        {"SSL_CERT_FILE", folder / "missing.pem", "is not a file that can be found"},
        {"SSL_CERT_FILE", unreadable, "holds no certificate that can be read"},
        // The file alone would let the server in.
        {"SSL_CERT_DIR", folder / "missing", "is not a folder that can be found"},
    };
    for (const auto& [variable, path, why] : kCases) {
        SCOPED_TRACE(variable + (" " + path.string()));
        // The case before left SSL_CERT_FILE naming the unreadable file. Pointing it at the good
        // one makes the missing folder the only possible reason for a refusal.
        if (std::string_view{variable} == "SSL_CERT_DIR")
            restore.SetEnvironment("SSL_CERT_FILE", trusted.c_str());
        restore.SetEnvironment(variable, path.c_str());
        const std::string refusal =
            fmt::format("no server is trusted: {} names {}, which {}", variable, path.string(), why);
        const ScriptedPeer peer{[&](ScriptedPeer::Connection& client) { client.OfferTls(identity); }};

        const std::shared_ptr<HttpCall> https = Http::Send({.url = peer.Url("https") + "/"});
        Until([&] { return https->IsDone(); });
        EXPECT_EQ(https->State(), HttpState::Error);
        EXPECT_EQ(https->Error(), refusal);

        WebSocket socket{peer.Url("wss") + "/"};
        std::vector<WebSocket::Event> events;
        // The batch is kept inside the condition because the events are examined after the wait,
        // and the first of them must be the refusal.
        Until([&] { return !(events = socket.Poll()).empty(); });
        EXPECT_EQ(events.front().kind, WebSocket::Event::Kind::Failed);
        EXPECT_EQ(events.front().data, refusal);

        // A plain request does not read the certificates, and one that a server sends on to HTTPS is refused still.
        EXPECT_FALSE(SentOnToHttps(identity));
    }
}

} // namespace
} // namespace lorimel
