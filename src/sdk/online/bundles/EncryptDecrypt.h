#pragma once

#include <string>
#include <string_view>

namespace lorimel {

/// The cipher of bundle files and of the plug-in configuration: AES-128 in ECB mode under the setting
/// `BundleKey`. It keeps content from casual eyes, and protects no secret.
class EncryptDecrypt {
public:
    static std::string_view Key();

    static std::string EncryptBytes(std::string_view input);
    /// Throws for a wrong length or padding.
    static std::string DecryptBytes(std::string_view input);

    /// To and from Base64. An empty text stays empty.
    static std::string Encrypt(std::string_view input);
    static std::string Decrypt(std::string_view input);
};

} // namespace lorimel
