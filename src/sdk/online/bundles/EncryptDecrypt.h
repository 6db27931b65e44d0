#pragma once

#include <string>
#include <string_view>

namespace lorimel {

class OpenFile;

/// The cipher of bundle files and of the plug-in configuration: AES-128 in ECB mode under the setting
/// `BundleKey`. It keeps content from casual eyes, and protects no secret.
class EncryptDecrypt {
public:
    static std::string_view Key();

    static std::string EncryptBytes(std::string_view input);
    /// Throws for a wrong length or padding. Works in the buffer that it is given: a bundle of megabytes that is moved
    /// in is not held twice while it opens.
    static std::string DecryptBytes(std::string input);
    /// The plain bytes from `offset` to `offset + size` of an enciphered file, read from it alone. Throws when the file
    /// is shorter.
    static std::string DecryptStretch(const OpenFile& file, std::size_t offset, std::size_t size);

    /// To and from Base64. An empty text stays empty.
    static std::string Encrypt(std::string_view input);
    static std::string Decrypt(std::string_view input);
};

} // namespace lorimel
