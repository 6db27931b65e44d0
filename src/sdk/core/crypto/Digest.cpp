#include "sdk/core/crypto/Digest.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/md5.h>

#include <array>
#include <stdexcept>

namespace lorimel::Digest {

std::string Md5(std::string_view bytes)
{
    std::array<unsigned char, MD5_DIGEST_LENGTH> digest{};
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr))
        throw std::runtime_error("MD5 is not available");
    return {digest.begin(), digest.end()};
}

std::string Md5Hex(std::string_view bytes)
{
    std::string digits;
    for (const unsigned char byte : Md5(bytes))
        digits += fmt::format("{:02x}", byte);
    return digits;
}

} // namespace lorimel::Digest
