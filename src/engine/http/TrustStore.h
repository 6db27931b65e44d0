/// The certificates that every TLS connection of the game trusts, HTTPS and WebSocket alike.
#pragma once

#include <string>

namespace lorimel {

/// One rule for both: the file named by SSL_CERT_FILE, else the system's bundle, and the folder named by
/// SSL_CERT_DIR, else the system's folder of hashed certificates. Read at each connection, so that a change to the
/// environment holds from the next one on.
class TrustStore {
public:
    static std::string File();
    static std::string Directory();
};

} // namespace lorimel
