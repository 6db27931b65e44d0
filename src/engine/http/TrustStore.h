/// The certificates that every TLS connection of the game trusts, HTTPS and WebSocket alike.
#pragma once

#include <optional>
#include <string>

using SSL_CTX = struct ssl_ctx_st;

namespace lorimel {

/// One rule for both: the file named by SSL_CERT_FILE, else the system's bundle, and the folders named by
/// SSL_CERT_DIR, else the system's folder of hashed certificates. A file or folder that a variable names must be
/// there, and the file must hold certificates, or no server is trusted at all: ignored, it would let in servers that
/// the player did not mean to trust, or refuse the one they meant to in words that hide why. The system's own are
/// taken as far as they are there. Read at each connection, so that a change to the environment holds from the next
/// one on.
class TrustStore {
public:
    struct Choice {
        /// Empty when there is none.
        std::string file;
        /// Separated by colons; empty when there are none.
        std::string folders;
        /// What keeps the rule from being followed, in words that name the variable and its path. When it is set,
        /// no server may be trusted.
        std::optional<std::string> problem;
    };

    static Choice Choose();
    /// The same, but without reading the file that a variable names: for a connection that starts in plain text and
    /// meets a certificate only if it is sent on to HTTPS. A file there that holds none makes every server refused all
    /// the same, by the TLS library. Reading a system's whole bundle takes tens of milliseconds, which the game's first
    /// request to its built-in server would otherwise spend while the first frame waits.
    static Choice ChooseUnread();

    /// Makes `context` trust what the rule chooses, or nothing, and then gives the problem.
    static std::optional<std::string> Apply(SSL_CTX* context);

private:
    static Choice Choose(bool read);
};

} // namespace lorimel
