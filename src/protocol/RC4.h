/// The stream cipher of every request and reply body. It only veils them; TLS is what protects a connection.
#pragma once

#include <string>
#include <string_view>

namespace lorimel {

class RC4 {
public:
    /// Every call starts a fresh key stream. Throws std::invalid_argument for an empty key.
    static std::string Encrypt(std::string_view key, std::string_view data);
    static std::string Decrypt(std::string_view key, std::string_view data) { return Encrypt(key, data); }
};

} // namespace lorimel
