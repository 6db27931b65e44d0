#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using EVP_PKEY = struct evp_pkey_st;
using X509 = struct x509_st;

namespace lorimel {

/// A key and a certificate for 127.0.0.1 that nobody has vouched for.
class TlsIdentity {
public:
    TlsIdentity();

    /// For a trust store that is to vouch for it.
    std::string CertificatePem() const;

    EVP_PKEY* Key() const { return key_.get(); }
    X509* Certificate() const { return certificate_.get(); }

private:
    std::shared_ptr<EVP_PKEY> key_;
    std::shared_ptr<X509> certificate_;
};

/// A loopback server that says exactly what a test tells it to, for the ways in which a real one misbehaves.
class ScriptedPeer {
public:
    /// Reads give an empty text once the other side has gone.
    class Connection {
    public:
        explicit Connection(int socket) : socket_{socket} {}

        /// One HTTP request, with its body.
        std::string ReadRequest();
        /// False once the other side has stopped taking bytes.
        bool Write(std::string_view bytes);
        void WaitForHangUp();

        /// Answers a request for a WebSocket.
        void AcceptWebSocket(const std::string& request);
        std::string ReadMessage();
        void WriteMessage(std::string_view message, bool binary = false);

        /// Offers TLS with a certificate for 127.0.0.1 that nobody has vouched for. True when the client accepts it.
        bool OfferUntrustedTls() { return OfferTls(TlsIdentity{}); }
        bool OfferTls(const TlsIdentity& identity);

    private:
        std::string Read(std::size_t count);

        int socket_;
    };

    /// The script runs for each connection, on a thread of its own; the connection is closed when it returns.
    explicit ScriptedPeer(std::function<void(Connection&)> script);
    ~ScriptedPeer();

    std::string Url(const std::string& scheme = "http") const;

    /// A whole HTTP response. Each of `headers` ends in "\r\n".
    static std::string Response(int status, const std::string& headers = {}, const std::string& body = {});
    /// Empty when the request has no such header.
    static std::string HeaderOf(const std::string& request, const std::string& name);

private:
    struct Served {
        int socket;
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> ended = std::make_shared<std::atomic<bool>>(false);
    };

    void Accept();
    /// Lets go of the connections whose script has returned, so that a long run does not pile up threads.
    void ForgetEnded();

    std::function<void(Connection&)> script_;
    int listener_;
    int port_ = 0;
    std::vector<Served> connections_;
    std::thread acceptor_;
};

} // namespace lorimel
