/*
 * Computes MD5 digests with OpenSSL, in one call for bytes in memory and in pieces for a file, and
 * spells them out through one shared hex helper. A failure in memory throws, while a failure on a
 * file gives an empty optional.
 */
#include "sdk/core/crypto/Digest.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/md5.h>

#include <array>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace lorimel::Digest {

std::string Md5(std::string_view bytes)
{
    std::array<unsigned char, MD5_DIGEST_LENGTH> digest{};
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr))
        throw std::runtime_error("MD5 is not available");
    return {digest.begin(), digest.end()};
}

namespace {

std::string Hex(std::string_view bytes)
{
    std::string digits;
    // Read as unsigned, because a negative char would be formatted with a minus sign. Byte 10
    // becomes "0a", so 16 bytes give 32 digits.
    for (const unsigned char byte : bytes)
        digits += fmt::format("{:02x}", byte);
    return digits;
}

} // namespace

std::string Md5Hex(std::string_view bytes)
{
    return Hex(Md5(bytes));
}

std::optional<std::string> FileMd5Hex(const std::filesystem::path& file)
{
    constexpr std::size_t kPieceBytes = 1 << 16;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return std::nullopt;
    std::ifstream stream{file, std::ios::binary};
    const std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context{EVP_MD_CTX_new(), EVP_MD_CTX_free};
    if (!stream || !context || !EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr))
        return std::nullopt;
    std::string piece(kPieceBytes, '\0');
    // The last read usually falls short and fails, but gcount() still counts what it got: 70000
    // bytes arrive as 65536 and then 4464. An empty file skips the loop and gets the digest of no
    // bytes.
    while (stream.read(piece.data(), static_cast<std::streamsize>(piece.size())) || stream.gcount() > 0) {
        if (!EVP_DigestUpdate(context.get(), piece.data(), static_cast<std::size_t>(stream.gcount())))
            return std::nullopt;
    }
    // Reaching the end does not set badbit; a broken read does, and the digest would then cover
    // only part of the file.
    if (stream.bad())
        return std::nullopt;
    std::array<unsigned char, MD5_DIGEST_LENGTH> digest{};
    if (!EVP_DigestFinal_ex(context.get(), digest.data(), nullptr))
        return std::nullopt;
    return Hex({reinterpret_cast<const char*>(digest.data()), digest.size()});
}

} // namespace lorimel::Digest
