/*
 * Listens on a loopback port and runs the test's script against each client that connects. One
 * thread accepts, and each connection gets a thread that blocks in its reads and writes. Sockets
 * are shut down to wake whoever waits on them, and closed after the thread that uses them has been
 * joined. The list of connections needs no lock, because the accepting thread alone touches it
 * until the destructor has joined that thread.
 */
#include "support/ScriptedPeer.h"

#include "engine/core/Strings.h"
#include "protocol/Sha1.h"

#include <fmt/format.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <netinet/tcp.h>
#include <unistd.h>

namespace lorimel {
namespace {

constexpr char kWebSocketGuid[] = "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
// The top bit says that the frame ends its message, and the low four bits give the kind: 1 for
// text, 2 for binary.
constexpr char kWholeTextFrame = '\x81';
constexpr char kWholeBinaryFrame = '\x82';
/// In place of a frame's length: two bytes of length follow, or eight.
constexpr std::size_t kLongFrame = 126;
constexpr std::size_t kVeryLongFrame = 127;
constexpr std::size_t kMaxMediumFrame = 0xFFFF;
constexpr std::size_t kMaskBytes = 4;

/// A signal that lands on the thread breaks off a wait (a fuzzer's timer lands on any thread, now and then); the wait
/// is taken up again.
template <class Call>
auto Uninterrupted(Call call)
{
    for (;;) {
        const auto result = call();
        // Other failures go back to the caller with errno as the call left it, which Accept reads.
        if (result >= 0 || errno != EINTR)
            return result;
    }
}

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// The issuer is the subject itself, and the key that signs is the one certified. The signature
// comes last because it covers the fields set before it. Validity runs from an hour ago to an hour
// ahead, which leaves room for clocks that differ a little.
std::shared_ptr<X509> SelfSignedCertificate(EVP_PKEY* key)
{
    constexpr long kHour = 3600;
    std::shared_ptr<X509> certificate{X509_new(), X509_free};
    X509* const x509 = certificate.get();
    X509_set_version(x509, X509_VERSION_3);
    X509_gmtime_adj(X509_getm_notBefore(x509), -kHour);
    X509_gmtime_adj(X509_getm_notAfter(x509), kHour);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(x509), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(x509, X509_get_subject_name(x509));
    const Owned<X509_EXTENSION> address{X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"),
                                        X509_EXTENSION_free};
    // X509_add_ext stores a copy, so the extension is still freed here.
    X509_add_ext(x509, address.get(), -1);
    X509_set_pubkey(x509, key);
    X509_sign(x509, key, EVP_sha256());
    return certificate;
}

} // namespace

// The key is declared before the certificate and so is made first, as the certificate's
// initializer needs it.
TlsIdentity::TlsIdentity() : key_{EVP_EC_gen("P-256"), EVP_PKEY_free}, certificate_{SelfSignedCertificate(key_.get())}
{
}

std::string TlsIdentity::CertificatePem() const
{
    const Owned<BIO> text{BIO_new(BIO_s_mem()), [](BIO* bio) { BIO_free(bio); }};
    PEM_write_bio_X509(text.get(), certificate_.get());
    char* bytes = nullptr;
    const long length = BIO_get_mem_data(text.get(), &bytes);
    // The bytes belong to the BIO, so they are copied into the result before it is freed.
    return {bytes, static_cast<std::size_t>(length)};
}

// Reads the header a byte at a time, because a larger read could take part of the body and a
// connection has no buffer to keep it in. The body's length is then taken from Content-Length, or
// is zero without one.
std::string ScriptedPeer::Connection::ReadRequest()
{
    std::string request;
    while (!request.ends_with("\r\n\r\n")) {
        const std::string byte = Read(1);
        if (byte.empty())
            return {};
        request += byte;
    }
    return request + Read(ParseNumber<std::size_t>(HeaderOf(request, "Content-Length")).value_or(0));
}

bool ScriptedPeer::Connection::Write(std::string_view bytes)
{
    while (!bytes.empty()) {
        // With MSG_NOSIGNAL a client that has gone makes send fail instead of raising SIGPIPE,
        // which would end the process. One send may take just part of the bytes, hence the loop.
        const ssize_t sent = Uninterrupted([&] { return send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL); });
        if (sent <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

void ScriptedPeer::Connection::WaitForHangUp()
{
    // What still arrives is thrown away. The destructor's shutdown ends this wait too.
    while (!Read(1).empty()) {
    }
}

void ScriptedPeer::Connection::AcceptWebSocket(const std::string& request)
{
    Write("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Accept: " +
          Sha1::Hash(HeaderOf(request, "Sec-WebSocket-Key") + kWebSocketGuid) + "\r\n\r\n");
}

std::string ScriptedPeer::Connection::ReadMessage()
{
    const std::string head = Read(2);
    if (head.empty())
        return {};
    // The top bit says that the frame is masked and is no part of the length. A second byte of
    // 0xFE gives 126, so two more bytes follow, the high one first: 0x01 and 0x00 make 256.
    std::size_t length = head[1] & 0x7F;
    if (length == kLongFrame) {
        const std::string bytes = Read(2);
        length = static_cast<unsigned char>(bytes.at(0)) << 8 | static_cast<unsigned char>(bytes.at(1));
    }
    // Frames from a client carry a mask, whose four bytes repeat over the message: byte 5 is
    // combined with mask byte 1.
    const std::string mask = Read(kMaskBytes);
    std::string message = Read(length);
    for (std::size_t index = 0; index < message.size(); ++index)
        message[index] ^= mask[index % kMaskBytes];
    return message;
}

void ScriptedPeer::Connection::WriteMessage(std::string_view message, bool binary)
{
    std::string frame{binary ? kWholeBinaryFrame : kWholeTextFrame};
    std::size_t lengthBytes = 0;
    if (message.size() > kMaxMediumFrame) {
        frame += static_cast<char>(kVeryLongFrame);
        lengthBytes = 8;
    } else if (message.size() >= kLongFrame) {
        frame += static_cast<char>(kLongFrame);
        lengthBytes = 2;
    }
    // Writes the length's bytes from the high one down, but for the lowest, which is added below.
    // A message of 300 bytes gives 126, then 1 here, then 44. One of 5 bytes skips this loop, and
    // the byte added below is the whole length.
    for (std::size_t byte = lengthBytes; byte > 1; --byte)
        frame += static_cast<char>(message.size() >> (8 * (byte - 1)));
    Write(frame + static_cast<char>(message.size()) + std::string{message});
}

bool ScriptedPeer::Connection::OfferTls(const TlsIdentity& identity)
{
    // OpenSSL writes to the socket without MSG_NOSIGNAL, so a client that leaves during the
    // handshake could end the process. The setting holds for the whole process and outlasts this
    // call.
    std::signal(SIGPIPE, SIG_IGN);
    const Owned<SSL_CTX> context{SSL_CTX_new(TLS_server_method()), SSL_CTX_free};
    SSL_CTX_use_certificate(context.get(), identity.Certificate());
    SSL_CTX_use_PrivateKey(context.get(), identity.Key());
    const Owned<SSL> session{SSL_new(context.get()), SSL_free};
    // The session does not own the socket, so freeing it leaves the connection open.
    SSL_set_fd(session.get(), socket_);
    return SSL_accept(session.get()) == 1;
}

// Gives all the bytes asked for or none: when the other side goes halfway, what had arrived is
// dropped. The loop takes up a recv that returned early in spite of MSG_WAITALL.
std::string ScriptedPeer::Connection::Read(std::size_t count)
{
    std::string bytes(count, '\0');
    for (std::size_t filled = 0; filled < count;) {
        const ssize_t got =
            Uninterrupted([&] { return recv(socket_, bytes.data() + filled, count - filled, MSG_WAITALL); });
        if (got <= 0)
            return {};
        filled += static_cast<std::size_t>(got);
    }
    return bytes;
}

ScriptedPeer::ScriptedPeer(std::function<void(Connection&)> script)
    : script_{std::move(script)}, listener_{socket(AF_INET, SOCK_STREAM, 0)}
{
    // The port is left at zero, so the system picks a free one, and getsockname writes it back
    // into the address.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener_, generic, size) || listen(listener_, SOMAXCONN) || getsockname(listener_, generic, &size))
        throw std::runtime_error{"cannot listen on loopback"};
    port_ = ntohs(address.sin_port);
    // Started last, when the listener and the script are ready for the thread to use.
    acceptor_ = std::thread{&ScriptedPeer::Accept, this};
}

ScriptedPeer::~ScriptedPeer()
{
    // Wakes the accept call that the thread waits in. Once that thread is joined, no connection
    // can be added while the list is walked.
    shutdown(listener_, SHUT_RDWR);
    acceptor_.join();
    close(listener_);
    for (Served& served : connections_) {
        // Wakes a script that is blocked on its socket, since the join would otherwise wait for
        // the client.
        shutdown(served.socket, SHUT_RDWR);
        served.thread.join();
        close(served.socket);
    }
}

std::string ScriptedPeer::Url(const std::string& scheme) const
{
    return fmt::format("{}://127.0.0.1:{}", scheme, port_);
}

std::string ScriptedPeer::Response(int status, const std::string& headers, const std::string& body)
{
    return fmt::format("HTTP/1.1 {} Scripted\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}", status,
                       body.size(), headers, body);
}

std::string ScriptedPeer::HeaderOf(const std::string& request, const std::string& name)
{
    for (const std::string& line : Split(request, '\n')) {
        // Header names are compared without regard to case, while the value is cut from the line
        // as it was sent. The first match counts.
        if (ToLower(line).starts_with(ToLower(name) + ":"))
            return std::string{Trim(std::string_view{line}.substr(name.size() + 1))};
    }
    return {};
}

void ScriptedPeer::Accept()
{
    for (;;) {
        const int socket = Uninterrupted([this] { return accept(listener_, nullptr, nullptr); });
        // A client that gave up while waiting in the queue is no reason to stop serving the others.
        if (socket < 0 && errno == ECONNABORTED)
            continue;
        if (socket < 0)
            return;
        const int on = 1;
        // Small writes go out at once instead of being held back to be joined with later ones.
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        ForgetEnded();
        Served& served = connections_.emplace_back(Served{.socket = socket});
        // The thread holds copies of the socket and of the pointer to the flag, not a reference to
        // the entry, which moves when the vector grows or drops others.
        served.thread = std::thread{[this, socket, ended = served.ended] {
            Connection connection{socket};
            script_(connection);
            // The client sees the end right away, while the descriptor stays reserved until the
            // thread is joined. The flag is set last, so a thread marked as ended has next to
            // nothing left to do.
            shutdown(socket, SHUT_RDWR);
            *ended = true;
        }};
    }
}

void ScriptedPeer::ForgetEnded()
{
    std::erase_if(connections_, [](Served& served) {
        if (!*served.ended)
            return false;
        // Needed before the entry is erased, since destroying a thread that is still joinable ends
        // the process.
        served.thread.join();
        close(served.socket);
        return true;
    });
}

} // namespace lorimel
