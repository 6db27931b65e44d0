/*
 * Enciphers and deciphers whole buffers with OpenSSL. Encrypt pads a copy of its input, and
 * Decrypt checks and strips that padding; between them Transform does the work in place, with
 * OpenSSL's own padding off. FindCipher picks the algorithm from the mode and the key's length.
 */
#include "sdk/core/crypto/Aes.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <climits>
#include <memory>

namespace lorimel::Aes {

namespace {

enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* Bytes(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

constexpr std::array kModes = {Mode::Ecb, Mode::Cbc, Mode::Cfb};
constexpr std::array<std::size_t, 3> kKeySizes = {16, 24, 32};

/// Fetched once for the run: one named at each use is fetched again each time, at more cost than a short text's work.
const EVP_CIPHER* FindCipher(Mode mode, std::size_t keySize)
{
    // A local static is initialised once even when several threads arrive together; the others
    // wait for it. The ciphers are kept for the rest of the run and not freed.
    static const auto kCiphers = [] {
        std::array<std::array<EVP_CIPHER*, kKeySizes.size()>, kModes.size()> ciphers{};
        for (std::size_t m = 0; m < kModes.size(); ++m) {
            const char* modeName = kModes[m] == Mode::Ecb ? "-ECB" : kModes[m] == Mode::Cbc ? "-CBC" : "-CFB";
            // A key of 16 bytes in CBC mode gives "AES-128-CBC".
            for (std::size_t k = 0; k < kKeySizes.size(); ++k)
                ciphers[m][k] = EVP_CIPHER_fetch(
                    nullptr, ("AES-" + std::to_string(kKeySizes[k] * CHAR_BIT) + modeName).c_str(), nullptr);
        }
        return ciphers;
    }();
    const auto modeAt = std::ranges::find(kModes, mode);
    const auto sizeAt = std::ranges::find(kKeySizes, keySize);
    // A length that is not listed, such as 20 bytes, gives no cipher and so ends in the exception
    // below.
    const EVP_CIPHER* cipher = modeAt == kModes.end() || sizeAt == kKeySizes.end()
                                   ? nullptr
                                   : kCiphers[modeAt - kModes.begin()][sizeAt - kKeySizes.begin()];
    if (!cipher)
        throw std::invalid_argument("An AES key has 16, 24 or 32 bytes");
    return cipher;
}

/// Works in place on whole blocks. Padding is left to the callers, since OpenSSL knows none in CFB mode.
void Transform(Direction direction, Mode mode, std::string_view key, std::string_view iv, std::string& blocks)
{
    const EVP_CIPHER* cipher = FindCipher(mode, key.size());
    // OpenSSL gets a bare pointer and reads a full block from it, so a shorter IV would be read
    // past its end.
    if (mode != Mode::Ecb && iv.size() != kBlockSize)
        throw std::invalid_argument("An AES initialisation vector has 16 bytes");
    // OpenSSL takes the length as an int.
    if (blocks.size() > INT_MAX)
        throw CipherError("The data is too large to encipher in one piece");

    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context{EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free};
    auto* data = reinterpret_cast<unsigned char*>(blocks.data());
    int written = 0;
    // Each call runs only if those before it succeeded. With padding off, whole blocks come out
    // complete from the one update, where deciphering would otherwise hold back the last block for
    // a final call.
    if (!context ||
        !EVP_CipherInit_ex(context.get(), cipher, nullptr, Bytes(key), Bytes(iv), static_cast<int>(direction)) ||
        !EVP_CIPHER_CTX_set_padding(context.get(), 0) ||
        !EVP_CipherUpdate(context.get(), data, &written, data, static_cast<int>(blocks.size())))
        throw CipherError("The AES cipher failed");
}

} // namespace

std::string Encrypt(Mode mode, std::string_view key, std::string_view iv, std::string_view plain)
{
    // From 1 to 16 bytes are added: 20 bytes get 12 more of value 12, and 16 bytes get a whole
    // further block, so that the last byte always tells how much to strip.
    const std::size_t padding = kBlockSize - plain.size() % kBlockSize;
    std::string blocks;
    blocks.reserve(plain.size() + padding);
    blocks.append(plain).append(padding, static_cast<char>(padding));
    Transform(Direction::Encrypt, mode, key, iv, blocks);
    return blocks;
}

std::string Decrypt(Mode mode, std::string_view key, std::string_view iv, std::string_view enciphered)
{
    // The temporary copy selects the overload below, so this is no recursion.
    return Decrypt(mode, key, iv, std::string{enciphered});
}

std::string Decrypt(Mode mode, std::string_view key, std::string_view iv, std::string&& enciphered)
{
    // Refusing empty input also guarantees the last byte that is read further down.
    if (enciphered.empty() || enciphered.size() % kBlockSize != 0)
        throw CipherError("Enciphered data is cut short");
    // The caller's buffer is taken over here; a length error above leaves it untouched.
    std::string blocks = std::move(enciphered);
    Transform(Direction::Decrypt, mode, key, iv, blocks);

    const std::size_t padding = static_cast<unsigned char>(blocks.back());
    // The range is tested first, which keeps the subtraction from wrapping, as there is at least
    // one block. A last byte of 12 then requires the last twelve bytes all to be 12.
    if (padding == 0 || padding > kBlockSize ||
        blocks.find_first_not_of(blocks.back(), blocks.size() - padding) != std::string::npos)
        throw CipherError("Enciphered data is damaged, or was made with another key");
    blocks.resize(blocks.size() - padding);
    return blocks;
}

std::string DecryptBlocks(std::string_view key, std::string_view blocks)
{
    if (blocks.size() % kBlockSize != 0)
        throw CipherError("Enciphered data is cut short");
    std::string plain{blocks};
    Transform(Direction::Decrypt, Mode::Ecb, key, {}, plain);
    return plain;
}

void Prepare()
{
    // One look-up fills the table for all modes and key lengths, so its result is not needed.
    FindCipher(Mode::Ecb, kKeySizes.front());
}

std::string RandomIv()
{
    std::string iv(kBlockSize, '\0');
    // Anything but 1 means failure, and the zero bytes in the buffer must not go out as an IV.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(iv.data()), kBlockSize) != 1)
        throw CipherError("The system gives no random bytes");
    return iv;
}

} // namespace lorimel::Aes
