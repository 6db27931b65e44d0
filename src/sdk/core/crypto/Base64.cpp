/*
 * Converts between bytes and Base64 text with OpenSSL's block coders. Those write to a bare
 * pointer, so both directions size the output first, and Decode then cuts off the bytes that stand
 * for padding.
 */
#include "sdk/core/crypto/Base64.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace lorimel::Base64 {

namespace {

constexpr std::size_t kBytesPerGroup = 3;
constexpr std::size_t kLettersPerGroup = 4;
// The last group holds at least one byte, which needs two of its four letters.
constexpr std::size_t kMaxPadding = 2;

using Coder = int (*)(unsigned char*, const unsigned char*, int);

int Run(Coder coder, std::string& output, std::string_view input)
{
    return coder(reinterpret_cast<unsigned char*>(output.data()), reinterpret_cast<const unsigned char*>(input.data()),
                 static_cast<int>(input.size()));
}

} // namespace

std::string Encode(std::string_view bytes)
{
    // Rounded up to whole groups: 4 bytes give 8 letters. The coder also writes a closing zero,
    // which falls on the string's own terminator.
    std::string text((bytes.size() + kBytesPerGroup - 1) / kBytesPerGroup * kLettersPerGroup, '\0');
    Run(EVP_EncodeBlock, text, bytes);
    return text;
}

std::string Decode(std::string_view text)
{
    if (text.empty())
        return {};
    // OpenSSL reads "=" as zero bits wherever it stands, and counts them as bytes.
    const std::size_t firstPad = text.find('=');
    const std::string_view padding = firstPad == std::string_view::npos ? "" : text.substr(firstPad);
    std::string bytes(text.size() / kLettersPerGroup * kBytesPerGroup, '\0');
    // The length is tested before the decoder runs, so that its output fits. "AA=B" fails on its
    // last letter. White space at the ends, which the decoder skips, makes its count fall short.
    if (text.size() % kLettersPerGroup != 0 || padding.size() > kMaxPadding ||
        (!padding.empty() && text.back() != '=') || Run(EVP_DecodeBlock, bytes, text) != static_cast<int>(bytes.size()))
        throw std::invalid_argument("The text is not Base64");
    // "TQ==" decodes to 3 bytes, of which 1 is kept.
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

} // namespace lorimel::Base64
