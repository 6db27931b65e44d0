/*
 * Hashes text with OpenSSL's one-shot digest call and writes the 20 raw bytes out as hexadecimal
 * or Base64.
 */
#include "protocol/Sha1.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <array>

namespace lorimel {
namespace {

std::array<unsigned char, SHA_DIGEST_LENGTH> DigestOf(std::string_view text)
{
    std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
    EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_sha1(), nullptr);
    return digest;
}

} // namespace

std::string Sha1::HashEx(std::string_view text)
{
    return fmt::format("{:02x}", fmt::join(DigestOf(text), ""));
}

std::string Sha1::Hash(std::string_view text)
{
    const auto digest = DigestOf(text);
    // Base64 turns 20 bytes into 28 characters, and `EVP_EncodeBlock` adds a terminating zero, so
    // 29 of these 40 bytes are used; `length` leaves the zero out.
    std::array<unsigned char, 2 * SHA_DIGEST_LENGTH> encoded{};
    const int length = EVP_EncodeBlock(encoded.data(), digest.data(), digest.size());
    return {encoded.begin(), encoded.begin() + length};
}

} // namespace lorimel
