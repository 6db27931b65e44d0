#include "protocol/Body.h"
#include "protocol/Gzip.h"
#include "protocol/RC4.h"
#include "protocol/Routes.h"
#include "protocol/Sha1.h"
#include "protocol/Wire.h"
#include "protocol/account.pb.h"
#include "protocol/bi.pb.h"
#include "protocol/mail.pb.h"
#include "protocol/profile.pb.h"
#include "sdk/online/account/AccountManager.h"
#include "server/Api.h"
#include "support/OnlineTest.h"

#include <arpa/inet.h>
#include <filesystem>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace lorimel {
namespace {

using namespace std::chrono_literals;

/// A client on loopback that speaks raw bytes, and counts what it got through before the server hung up.
class RawPeer {
public:
    static constexpr auto kPatience = 20s;

    /// A `receiveBuffer` of a few bytes keeps the kernel from taking much of a reply that the peer does not read.
    explicit RawPeer(int port, int receiveBuffer = 0) : socket_{::socket(AF_INET, SOCK_STREAM, 0)}
    {
        if (receiveBuffer > 0)
            ::setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        const timeval patience{.tv_sec = kPatience.count(), .tv_usec = 0};
        ::setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        ::setsockopt(socket_, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
        sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port)), .sin_addr = {}};
        ::inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
        EXPECT_EQ(::connect(socket_, reinterpret_cast<const sockaddr*>(&server), sizeof server), 0);
    }
    RawPeer(const RawPeer&) = delete;
    RawPeer& operator=(const RawPeer&) = delete;
    ~RawPeer() { ::close(socket_); }

    /// False once the server has hung up.
    bool Send(std::string_view bytes)
    {
        while (!bytes.empty()) {
            const ssize_t sent = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0)
                return false;
            sent_ += static_cast<std::size_t>(sent);
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
        return true;
    }

    /// Sends the bytes again and again, each time after the pause, until the server answers or hangs up, or `most`
    /// bytes have gone.
    void Repeat(std::string_view bytes, std::chrono::milliseconds pause, std::size_t most)
    {
        while (sent_ < most && !Answered(pause) && Send(bytes)) {
        }
    }

    /// The next `count` bytes, or fewer when the server hangs up first.
    std::string Receive(std::size_t count)
    {
        std::string bytes(count, '\0');
        std::size_t filled = 0;
        for (ssize_t received = 1; filled < count && received > 0; filled += static_cast<std::size_t>(received))
            received = std::max<ssize_t>(::recv(socket_, bytes.data() + filled, count - filled, 0), 0);
        bytes.resize(filled);
        return bytes;
    }

    /// Whatever the server sends until it hangs up.
    std::string Reply()
    {
        std::string reply;
        std::array<char, 4096> buffer{};
        ssize_t received = 0;
        while ((received = ::recv(socket_, buffer.data(), buffer.size(), 0)) > 0)
            reply.append(buffer.data(), static_cast<std::size_t>(received));
        hungUp_ = received == 0 || errno == ECONNRESET;
        return reply;
    }

    /// The server closed the connection, rather than the peer giving up on it.
    bool HungUp() const { return hungUp_; }
    std::size_t Sent() const { return sent_; }
    /// Whether the server has said something or hung up, without taking it.
    bool Answered(std::chrono::milliseconds wait = 0ms) const
    {
        pollfd watched{.fd = socket_, .events = POLLIN, .revents = 0};
        return ::poll(&watched, 1, static_cast<int>(wait.count())) > 0;
    }

private:
    int socket_;
    std::size_t sent_ = 0;
    bool hungUp_ = false;
};

/// The status line's code, or "" when nothing came.
std::string StatusOf(const std::string& reply)
{
    return reply.starts_with("HTTP/1.1 ") ? reply.substr(9, 3) : "";
}

std::string ErrorNumberOf(const std::string& reply)
{
    const std::size_t start = reply.find("\r\nx-errno: ");
    if (start == std::string::npos)
        return "";
    const std::size_t value = start + std::string_view{"\r\nx-errno: "}.size();
    return reply.substr(value, reply.find("\r\n", value) - value);
}

std::string Post(const std::string& headers, const std::string& body)
{
    return "POST /api/account/login HTTP/1.1\r\nHost: 127.0.0.1\r\nx-method: POST\r\n" + headers +
           "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

/// A request whose header announces a body that the client then withholds, as one that waits for its answer does.
std::string Withholding(const std::string& path, const std::string& headers)
{
    return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nx-method: POST\r\n" + headers +
           "Content-Length: 1048576\r\n\r\n";
}

/// The whole request that carries the message on its route, with the login that the token names.
std::string Sealed(const proto::Message& message, const std::string& secret, const std::string& token = {})
{
    const std::string body = proto::Body::Seal(message, secret, false).bytes;
    const APIEntry& route = std::ranges::find(BaseRoutes(), message.GetDescriptor()->name(), &Route::request)->entry;
    return fmt::format(
               "POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\nx-method: {}\r\nx-token: {}\r\nContent-Length: {}\r\n\r\n",
               route.uri, route.method, token, body.size()) +
           body;
}

std::ptrdiff_t ThreadsOfThisProcess()
{
    return std::distance(std::filesystem::directory_iterator{"/proc/self/task"}, std::filesystem::directory_iterator{});
}

class HostilePeerTest : public OnlineTest {
protected:
    HostilePeerTest()
    {
        StopServer();
        serverOptions.limits.headerTime = 1s;
        // Long enough for a flood of framing to reach the limit on what is read, rather than the deadline, also under
        // the sanitizers on a busy machine.
        serverOptions.limits.bodyTime = 3s;
        StartServer();
    }

    static constexpr std::size_t kZeros = std::size_t{64} << 20;
};

TEST_F(HostilePeerTest, ShedsEachKindOfHostileClientAndGoesOnServing)
{
    const std::string gzipBomb = Gzip(std::string(kZeros, '\0'));
    // The API's own compression, under its cipher: unpacked within the API's limit and refused.
    const std::string apiBomb = RC4::Encrypt(serverOptions.secret, gzipBomb);
    std::string manyFields;
    for (int field = 0; field < 200; ++field)
        manyFields += "x-" + std::to_string(field) + ": 1\r\n";
    const std::string endlessLogin = "POST /api/account/login HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    const std::string slowBody = "POST /api/account/login HTTP/1.1\r\nx-method: POST\r\nContent-Length: 4096\r\n\r\n";
    const std::string hugeBody =
        "POST /api/account/login HTTP/1.1\r\nx-method: POST\r\nContent-Length: 1073741824\r\n\r\n";
    const std::string chunked =
        "POST /api/account/login HTTP/1.1\r\nx-method: POST\r\nTransfer-Encoding: chunked\r\n\r\n";
    std::string tinyChunks;
    for (int chunk = 0; chunk < 1000; ++chunk)
        tinyChunks += "1\r\nx\r\n";
    const std::string loginPath = "/api/account/login";
    const std::string gzipChunked = "POST /api/account/login HTTP/1.1\r\nx-method: POST\r\n"
                                    "Transfer-Encoding: gzip, chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n";

    const struct {
        const char* what;
        std::string opening;
        /// Sent again and again until the server answers or hangs up.
        std::string repeated;
        std::chrono::milliseconds pause;
        /// "" for a hang-up without a word. Where the peer is still sending, the server's hang-up may reach it before
        /// the status does, so either will do: `orHangUp`.
        const char* status;
        bool orHangUp;
        const char* errorNumber;
    } kCases[] = {
        {"silence", "", "", 100ms, "", false, ""},
        {"a byte at a time", endlessLogin, ".", 100ms, "", false, ""},
        {"a body a byte at a time", slowBody, ".", 100ms, "", false, ""},
        {"header lines without end", endlessLogin, "x-flood: " + std::string(64, 'f') + "\r\n", 0ms, "431", true, ""},
        {"one header line without end", endlessLogin + "x-flood: ", std::string(4096, 'f'), 0ms, "431", true, ""},
        {"too many header lines", Post(manyFields, ""), "", 0ms, "431", false, ""},
        {"a gzip bomb", Post("Content-Encoding: gzip\r\n", gzipBomb), "", 0ms, "415", false, ""},
        // Refused by its label alone, before a byte of the body is read.
        {"a brotli bomb", Post("Content-Encoding: br\r\n", gzipBomb), "", 0ms, "415", false, ""},
        {"a deflate bomb", Post("Content-Encoding: deflate\r\n", gzipBomb), "", 0ms, "415", false, ""},
        {"a bomb that waits for leave", Post("Content-Encoding: gzip\r\nExpect: 100-continue\r\n", ""), "", 0ms, "415",
         false, ""},
        {"a bomb in the API's own form", Post("x-gzip: 1\r\n", apiBomb), "", 0ms, "200", false, "2"},
        {"a body without end", hugeBody, std::string(65536, '\0'), 0ms, "200", true, "2"},
        // Framing that carries a byte of data in thousands.
        {"chunk extensions without end", chunked, "1;a=" + std::string(8000, 'b') + "\r\nx\r\n", 0ms, "200", true, "2"},
        {"chunk sizes padded without end", chunked, std::string(8000, '0') + "1\r\nx\r\n", 0ms, "200", true, "2"},
        {"chunks of a byte without end", chunked, tinyChunks, 0ms, "200", false, "2"},
        {"a transfer coding that is not undone", gzipChunked, "", 0ms, "501", false, ""},
        // Refused by the header alone, so answered at once, whatever of the body is still to come.
        {"a compressed body withheld", Withholding(loginPath, "Content-Encoding: gzip\r\n"), "", 0ms, "415", false, ""},
        {"a compression behind identity in one field", Withholding(loginPath, "Content-Encoding: identity, GZIP\r\n"),
         "", 0ms, "415", false, ""},
        {"a compression in a second field",
         Withholding(loginPath, "Content-Encoding: identity\r\nContent-Encoding: br\r\n"), "", 0ms, "415", false, ""},
        {"a transfer coding not undone, its chunks withheld", gzipChunked.substr(0, gzipChunked.find("5\r\n")), "", 0ms,
         "501", false, ""},
        {"an escaped NUL, its body withheld", Withholding("/assets/a%00.png", ""), "", 0ms, "400", false, ""},
        {"too many header lines, the body withheld", Withholding(loginPath, manyFields), "", 0ms, "431", false, ""},
        {"a smuggled second length", Post("Transfer-Encoding: chunked\r\n", "0\r\n\r\n"), "", 0ms, "400", false, ""},
        {"not HTTP", "\x16\x03\x01 hello\r\n\r\n", "", 0ms, "400", false, ""},
    };
    // Far more than the limits let through, and far less than the old server took in its time.
    constexpr std::size_t kMostTaken = std::size_t{64} << 20;
    for (const auto& [what, opening, repeated, pause, status, orHangUp, errorNumber] : kCases) {
        SCOPED_TRACE(what);
        RawPeer peer{Server().Port()};
        peer.Send(opening);
        if (!repeated.empty() || pause > 0ms)
            peer.Repeat(repeated, pause, opening.size() + kMostTaken);
        const std::string reply = peer.Reply();
        EXPECT_TRUE(peer.HungUp());
        EXPECT_LT(peer.Sent(), opening.size() + kMostTaken);
        if (!orHangUp || !reply.empty()) {
            EXPECT_EQ(StatusOf(reply), status) << reply.substr(0, 200);
            EXPECT_EQ(ErrorNumberOf(reply), errorNumber);
        }
        EXPECT_TRUE(LogIn());
    }
}

TEST_F(HostilePeerTest, HoldsTheBodiesOfAllItsClientsWithinOneBudgetAndLetsALoginPastThem)
{
    StopServer();
    server::ServerLimits& limits = serverOptions.limits;
    limits.bodyBytes = std::size_t{256} << 10;
    // Room for three of the largest bodies besides the small ones.
    limits.heldBodies = std::size_t{1} << 20;
    limits.smallBody = std::size_t{16} << 10;
    limits.heldForSmallBodies = std::size_t{256} << 10;
    limits.bodyTime = 20s;
    StartServer();

    // Analytics need no login: anyone may send them, as large as a body may be, without pause.
    constexpr int kSenders = 16;
    constexpr int kBodiesEach = 4;
    const std::string upload = "POST /bi HTTP/1.1\r\nHost: 127.0.0.1\r\nx-method: POST\r\nContent-Length: " +
                               std::to_string(limits.bodyBytes) + "\r\n\r\n" + std::string(limits.bodyBytes, 'x');
    std::atomic<int> answered = 0;
    {
        std::vector<std::jthread> senders;
        for (int sender = 0; sender < kSenders; ++sender) {
            senders.emplace_back([&] {
                for (int body = 0; body < kBodiesEach; ++body) {
                    RawPeer peer{Server().Port()};
                    peer.Send(upload);
                    const std::string status = StatusOf(peer.Reply());
                    answered += status == "200" || status == "503" ? 1 : 0;
                }
            });
        }
        EXPECT_TRUE(LogIn()) << "a login is read and handled beside the bodies";
    }
    EXPECT_EQ(answered, kSenders * kBodiesEach);
    EXPECT_GE(Server().MostBodyBytesHeld(), limits.bodyBytes);
    EXPECT_LE(Server().MostBodyBytesHeld(), limits.heldBodies);
}

TEST_F(HostilePeerTest, AnswersABodyThatFindsNoRoomThatItIsBusy)
{
    StopServer();
    serverOptions.limits.heldBodies = std::size_t{256} << 10;
    serverOptions.limits.smallBody = std::size_t{16} << 10;
    serverOptions.limits.heldForSmallBodies = 0;
    StartServer();
    // The first upload holds all the room until the test lets its handler go on.
    std::promise<void> release;
    Server().Replace("CSendEvents", [done = release.get_future().share()](proto::Message&) { done.wait(); });

    proto::CSendEvents events;
    events.add_bi_events()->set_payload(std::string(serverOptions.limits.heldBodies / 2, 'x'));
    const std::string body = RC4::Encrypt(serverOptions.secret, proto::Serialize(events));
    const auto upload = [](std::size_t length) {
        return "POST /bi HTTP/1.1\r\nHost: 127.0.0.1\r\nx-method: POST\r\nContent-Length: " + std::to_string(length) +
               "\r\n";
    };
    RawPeer holding{Server().Port()};
    holding.Send(upload(body.size()) + "\r\n" + body);
    while (Server().MostBodyBytesHeld() == 0)
        std::this_thread::sleep_for(10ms);

    // The second waits, unread, for leave to send its body, and hears at the end of its time that the server is busy.
    RawPeer waiting{Server().Port()};
    waiting.Send(upload(serverOptions.limits.heldBodies) + "Expect: 100-continue\r\n\r\n");
    const std::string reply = waiting.Reply();
    EXPECT_EQ(StatusOf(reply), "503") << reply.substr(0, 200);
    EXPECT_NE(reply.find("\r\nRetry-After: 1\r\n"), std::string::npos);

    release.set_value();
    EXPECT_EQ(StatusOf(holding.Reply()), "200");
    EXPECT_TRUE(LogIn());
}

TEST_F(HostilePeerTest, TakesTheRoomOfBodiesThatArriveSlowlyForThoseThatWait)
{
    StopServer();
    server::ServerLimits& limits = serverOptions.limits;
    limits.bodyBytes = std::size_t{256} << 10;
    limits.heldBodies = std::size_t{1} << 20;
    limits.smallBody = std::size_t{16} << 10;
    limits.heldForSmallBodies = std::size_t{256} << 10;
    limits.bodyTime = 30s;
    limits.slowBodyTime = 500ms;
    StartServer();

    // Clients that announce bodies, large or small, and send them a byte at a time, so that all the room is theirs.
    struct Case {
        const char* name;
        std::size_t bodyBytes;
        int holders;
    };
    for (const Case& each : {Case{"large", limits.bodyBytes, 3}, Case{"small", limits.smallBody, 64}}) {
        std::vector<std::unique_ptr<RawPeer>> holders;
        for (int holder = 0; holder < each.holders; ++holder) {
            holders.push_back(std::make_unique<RawPeer>(Server().Port()));
            holders.back()->Send("POST /bi HTTP/1.1\r\nHost: 127.0.0.1\r\nx-method: POST\r\nContent-Length: " +
                                 std::to_string(each.bodyBytes) + "\r\n\r\nx");
        }
        std::atomic<bool> done = false;
        std::jthread dripping{[&] {
            while (!done) {
                for (auto& holder : holders)
                    holder->Send("x");
                std::this_thread::sleep_for(100ms);
            }
        }};

        // A body that waits gets its room well before its own time runs out, whatever the holders do.
        const auto start = std::chrono::steady_clock::now();
        if (each.bodyBytes > limits.smallBody) {
            RawPeer upload{Server().Port()};
            upload.Send("POST /bi HTTP/1.1\r\nHost: 127.0.0.1\r\nx-method: POST\r\nContent-Length: " +
                        std::to_string(each.bodyBytes) + "\r\n\r\n" + std::string(each.bodyBytes, 'x'));
            EXPECT_EQ(StatusOf(upload.Reply()), "200") << each.name;
        } else {
            StartDevice();
            EXPECT_TRUE(LogIn()) << each.name;
        }
        EXPECT_LT(std::chrono::steady_clock::now() - start, limits.bodyTime / 2) << each.name;
        done = true;
    }
}

TEST_F(HostilePeerTest, LetsALoginPastClientsThatTakeTheirRepliesSlowly)
{
    StopServer();
    // Long enough that, were a login held behind the replies, it would fail first.
    serverOptions.limits.eachWrite = 30s;
    // Saves larger than the kernel's buffers take, so that the server holds most of each reply that is not read. They
    // go up compressed, and come back plain to a client that does not ask for them compressed.
    constexpr std::size_t kSaveBytes = std::size_t{12} << 20;
    serverOptions.limits.bodyBytes = std::size_t{16} << 20;
    serverOptions.limits.droppedBodyBytes = std::size_t{32} << 20;
    serverOptions.limits.heldReplies = 2 * kSaveBytes + (std::size_t{1} << 20);
    StartServer();
    ASSERT_TRUE(LogIn());
    // A version that the server does not hold makes it show its copy, as the readers below ask.
    proto::CGetProfile ask;
    ask.set_old_version(~0ull);
    const std::uint64_t stored = Exchange(ask).reply.value().profile().version();
    proto::CUpdateProfile update;
    update.mutable_profile()->set_json(std::string(kSaveBytes, 'x'));
    update.mutable_profile()->set_version(stored + 1);
    update.set_old_version(stored);
    ASSERT_EQ(Exchange(update).code, ErrorCode::Success);

    // Each asks for the save, naming no version, and takes none of it.
    const std::string asking = "POST /api/profile HTTP/1.1\r\nHost: 127.0.0.1\r\nx-method: GET\r\nx-token: " +
                               AccountManager::Instance().LoginResult()->token() + "\r\nContent-Length: 0\r\n\r\n";
    constexpr int kReaders = 4;
    constexpr int kTinyReceiveBuffer = 4096;
    std::vector<std::unique_ptr<RawPeer>> readers;
    for (int reader = 0; reader < kReaders; ++reader) {
        readers.push_back(std::make_unique<RawPeer>(Server().Port(), kTinyReceiveBuffer));
        readers.back()->Send(asking);
        EXPECT_TRUE(readers.back()->Answered(RawPeer::kPatience));
    }
    EXPECT_TRUE(LogIn()) << "a login is handled beside replies that fill their budget";

    // The replies written the longest made room for the later ones: their clients were hung up on before the end.
    for (const int reader : {0, 1}) {
        SCOPED_TRACE(reader);
        EXPECT_LT(readers[reader]->Reply().size(), kSaveBytes);
        EXPECT_TRUE(readers[reader]->HungUp());
    }
    for (const int reader : {2, 3}) {
        SCOPED_TRACE(reader);
        const std::string reply = readers[reader]->Reply();
        EXPECT_EQ(StatusOf(reply), "200");
        EXPECT_GT(reply.size(), kSaveBytes) << "the latest are written whole";
    }
}

TEST_F(HostilePeerTest, AnswersAHeadRequestWithoutItsBody)
{
    folder.Write("assets/digits", "0123456789");
    RawPeer peer{Server().Port()};
    peer.Send("HEAD /assets/digits HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    const std::string reply = peer.Reply();
    EXPECT_EQ(StatusOf(reply), "200");
    EXPECT_NE(reply.find("\r\nContent-Length: 10\r\n"), std::string::npos);
    EXPECT_TRUE(reply.ends_with("\r\n\r\n")) << reply;
}

TEST_F(HostilePeerTest, ClosesTheQuietestConnectionsWhenItHoldsAsManyAsItMay)
{
    StopServer();
    serverOptions.limits.headerTime = 20s;
    serverOptions.limits.bodyTime = 20s;
    serverOptions.limits.connections = 4;
    StartServer();

    std::vector<std::unique_ptr<RawPeer>> peers;
    for (int peer = 0; peer < 4; ++peer)
        peers.push_back(std::make_unique<RawPeer>(Server().Port()));
    // Each speaks in turn, the oldest last; the server's leave to send a body shows that it has heard.
    const std::string body = "0123456789";
    const std::string waiting = Post("Expect: 100-continue\r\n", body);
    constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
    for (const std::size_t peer : {1, 2, 3, 0}) {
        peers[peer]->Send(std::string_view{waiting}.substr(0, waiting.size() - body.size()));
        EXPECT_EQ(peers[peer]->Receive(kContinue.size()), kContinue);
    }

    const struct {
        std::size_t closed;
        const char* why;
    } kOrder[] = {{1, "the quietest"}, {2, "the next quietest"}, {3, "the next, ahead of the oldest"}};
    std::vector<std::unique_ptr<RawPeer>> newcomers;
    for (const auto& [closed, why] : kOrder) {
        SCOPED_TRACE(why);
        newcomers.push_back(std::make_unique<RawPeer>(Server().Port()));
        peers[closed]->Reply();
        EXPECT_TRUE(peers[closed]->HungUp());
    }
    EXPECT_FALSE(peers[0]->Answered());
    for (const auto& newcomer : newcomers)
        EXPECT_FALSE(newcomer->Answered());

    EXPECT_TRUE(LogIn()) << "a client that sends its request at once is served within the cap";
    peers[0]->Reply();
    EXPECT_TRUE(peers[0]->HungUp());
}

TEST_F(HostilePeerTest, LetsLoginsPastHalfSentBodiesHoweverManyHoldTheRoom)
{
    StopServer();
    server::ServerLimits& limits = serverOptions.limits;
    limits.heldBodies = std::size_t{256} << 10;
    limits.smallBody = std::size_t{64} << 10;
    limits.heldForSmallBodies = limits.smallBody;
    // Nothing is shed or timed out while the test runs: a login gets past by room that half-sent bodies cannot take.
    limits.slowBodyTime = 1h;
    limits.bodyTime = 1h;
    StartServer();

    // Twice as many small bodies as fit, each half sent: some hold all the room that they may, the rest wait for it.
    const std::size_t holders = 2 * limits.heldBodies / limits.smallBody;
    std::vector<std::unique_ptr<RawPeer>> peers;
    for (std::size_t each = 0; each < holders; ++each) {
        peers.push_back(std::make_unique<RawPeer>(Server().Port()));
        peers.back()->Send(Post("", std::string(limits.smallBody, 'x')).substr(0, limits.smallBody / 2));
    }
    while (Server().MostBodyBytesHeld() < limits.heldBodies - limits.heldForSmallBodies)
        std::this_thread::sleep_for(10ms);

    // The game's own, which makes a new player and sends its first save.
    EXPECT_TRUE(LogIn()) << "a login sent whole";
    proto::CLogin login;
    login.set_device_id("a device whose login comes in two pieces");
    login.set_checksum(Sha1::HashEx(login.device_id() + serverOptions.secret));
    const std::string request = Sealed(login, serverOptions.secret);
    const std::size_t head = request.find("\r\n\r\n") + 4;
    RawPeer pieces{Server().Port()};
    pieces.Send(request.substr(0, head));
    // Most likely read apart from its head, though nothing here depends on it.
    std::this_thread::sleep_for(50ms);
    pieces.Send(request.substr(head));
    EXPECT_EQ(ErrorNumberOf(pieces.Reply()), "0") << "a login whose body follows its head";
    for (const auto& peer : peers)
        EXPECT_FALSE(peer->Answered()) << "the half-sent bodies were left as they were";
}

TEST_F(HostilePeerTest, AnswersTheRequestsOfOneLoginPastItsShareAtOnceAndTheOthersInTurn)
{
    StopServer();
    serverOptions.limits.requestsInFlight = 1;
    StartServer();
    const std::string& secret = serverOptions.secret;
    const auto logIn = [&](const std::string& device, const std::string& account) {
        proto::CLogin login;
        login.set_device_id(device);
        login.set_facebook_token(account);
        RawPeer peer{Server().Port()};
        peer.Send(Sealed(login, secret));
        const std::string reply = peer.Reply();
        const proto::Body body{.bytes = reply.substr(reply.find("\r\n\r\n") + 4)};
        return static_cast<const proto::SLogin&>(*body.Open("SLogin", secret)).token();
    };
    // Logins of one player on three devices, one made before the server started again, and another player's. None
    // has been used yet: a new login counts as its player's from its first request.
    const std::string first = logIn("phone", "one account");
    const std::string other = logIn("another phone", "another account");
    StopServer();
    StartServer();
    const std::string second = logIn("tablet", "one account");
    const std::string third = logIn("laptop", "one account");

    // The mailbox holds each request in its handler until the test lets it go.
    std::promise<void> release;
    std::atomic<int> handling = 0;
    Server().Replace("CListMail", [&, done = release.get_future().share()](proto::Message&) {
        ++handling;
        done.wait();
    });
    std::vector<std::unique_ptr<RawPeer>> served;
    const auto send = [&](const std::string& token) {
        served.push_back(std::make_unique<RawPeer>(Server().Port()));
        served.back()->Send(Sealed(proto::CListMail{}, secret, token));
    };
    send(second);
    while (handling == 0)
        std::this_thread::sleep_for(10ms);
    // Past the player's share, whichever login they come by: refused at once, while the one before them waits.
    for (const std::string& token : {second, third, first}) {
        RawPeer refused{Server().Port()};
        refused.Send(Sealed(proto::CListMail{}, secret, token));
        const std::string reply = refused.Reply();
        EXPECT_EQ(StatusOf(reply), "429");
        EXPECT_NE(reply.find("\r\nRetry-After: 1\r\n"), std::string::npos);
    }
    send(other);
    release.set_value();
    for (const auto& peer : served)
        EXPECT_EQ(ErrorNumberOf(peer->Reply()), "0");
    EXPECT_EQ(handling, 2);
}

TEST_F(HostilePeerTest, GivesEachPlayerFewLargeRepliesAMinuteAndTheOthersTheirsBeside)
{
    StopServer();
    serverOptions.limits.largeRepliesPerMinute = 2;
    serverOptions.limits.smallBody = 1024;
    StartServer();
    const std::string& secret = serverOptions.secret;
    const auto exchange = [&](const proto::Message& request, const std::string& token = {}) {
        RawPeer peer{Server().Port()};
        peer.Send(Sealed(request, secret, token));
        return peer.Reply();
    };
    const auto logIn = [&](const std::string& device) {
        proto::CLogin login;
        login.set_device_id(device);
        login.set_checksum(Sha1::HashEx(device + secret));
        const std::string reply = exchange(login);
        const proto::Body body{.bytes = reply.substr(reply.find("\r\n\r\n") + 4)};
        return static_cast<const proto::SLogin&>(*body.Open("SLogin", secret)).token();
    };
    const std::string reader = logIn("a device that asks for its copy again and again");
    const std::string neighbour = logIn("a device beside it");
    proto::CCreateProfile create;
    create.mutable_profile()->set_json(std::string(4096, 'x'));
    create.mutable_profile()->set_version(1);
    for (const std::string& token : {reader, neighbour})
        ASSERT_EQ(ErrorNumberOf(exchange(create, token)), "0");

    proto::CGetProfile copy;
    copy.set_old_version(~0ull);
    const auto copyOf = [&](const std::string& token) { return exchange(copy, token); };
    EXPECT_EQ(ErrorNumberOf(copyOf(reader)), "50");
    clock->Advance(20);
    EXPECT_EQ(ErrorNumberOf(copyOf(reader)), "50");
    // Told to come back once the first of them is a minute old; nothing else of that player's is done meanwhile.
    for (const proto::Message* request : std::initializer_list<const proto::Message*>{&copy, &create}) {
        const std::string refused = exchange(*request, reader);
        EXPECT_EQ(StatusOf(refused), "429");
        EXPECT_NE(refused.find("\r\nRetry-After: 40\r\n"), std::string::npos) << refused;
    }
    EXPECT_EQ(ErrorNumberOf(copyOf(neighbour)), "50");
    EXPECT_EQ(ErrorNumberOf(exchange(proto::CListMail{}, neighbour)), "0");
    clock->Advance(40);
    EXPECT_EQ(ErrorNumberOf(copyOf(reader)), "50");
}

TEST_F(HostilePeerTest, WeighsACompressedBodyByWhatItUnpacksTo)
{
    constexpr std::size_t kMost = std::size_t{64} << 10;
    const server::Api api{{.dataFolder = folder / "weighing", .secret = "weighing"}};
    const auto sealed = [](const std::string& plain) { return RC4::Encrypt("weighing", plain); };
    const std::string save = Gzip(std::string(std::size_t{4} << 20, 'x'));
    const std::string small = Gzip(std::string(2000, 'x'));
    const struct {
        const char* what;
        std::string bytes;
        bool gzipped;
        std::size_t least;
        std::size_t most;
    } kCases[] = {
        {"a plain body", sealed("a login"), false, 7, 7},
        {"a small compressed one", sealed(small), true, 2000, 2000},
        {"a save compressed as the game sends it", sealed(save), true, kMost + 1, 2 * kMost},
        {"one cut short", sealed(save.substr(0, save.size() / 2)), true, kMost + 1, 2 * kMost},
        {"one under another secret", RC4::Encrypt("another", save), true, 0, 2 * kMost},
        // Not opened: it is large by its bytes on the wire alone.
        {"one larger than that on the wire", std::string(kMost + 1, 'x'), true, kMost + 1, kMost + 1},
    };
    for (const auto& [what, bytes, gzipped, least, most] : kCases) {
        const std::size_t weight = api.Weight(bytes, gzipped, kMost);
        EXPECT_GE(weight, least) << what;
        EXPECT_LE(weight, most) << what;
    }
}

TEST_F(HostilePeerTest, StopsWhateverItsClientsAreDoingAndLeavesNoThreadBehind)
{
    StopServer();
    const std::ptrdiff_t threads = ThreadsOfThisProcess();
    StartServer();

    const std::string body = "0123456789";
    const std::string waiting = Post("Expect: 100-continue\r\n", body);
    // Silent, in its headers, waiting for leave to send its body, and in a flood of bytes.
    const std::string started[] = {"", "POST /api/account/login HTTP/1.1\r\n",
                                   waiting.substr(0, waiting.size() - body.size()), std::string(8192, 'x')};
    std::vector<std::unique_ptr<RawPeer>> peers;
    for (const std::string& bytes : started) {
        peers.push_back(std::make_unique<RawPeer>(Server().Port()));
        peers.back()->Send(bytes);
    }
    StopServer();
    for (const auto& peer : peers) {
        peer->Reply();
        EXPECT_TRUE(peer->HungUp());
    }
    EXPECT_EQ(ThreadsOfThisProcess(), threads);
    StartServer();
}

} // namespace
} // namespace lorimel
