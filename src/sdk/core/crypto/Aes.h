/// AES over whole buffers. Bytes travel as strings; the key's length (16, 24 or 32 bytes) picks the strength.
///
/// A key or IV of the wrong length throws `std::invalid_argument`.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lorimel {

/// The input is not what this cipher and key produce.
struct CipherError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace Aes {

constexpr std::size_t kBlockSize = 16;

enum class Mode { Ecb, Cbc, Cfb };

/// Pads with PKCS#7, in every mode. `Mode::Ecb` takes no IV.
std::string Encrypt(Mode mode, std::string_view key, std::string_view iv, std::string_view plain);
/// Throws `CipherError` unless the input is whole blocks that end in valid padding.
std::string Decrypt(Mode mode, std::string_view key, std::string_view iv, std::string_view enciphered);
/// The same in the buffer that it is given, so that a large input is never held twice.
std::string Decrypt(Mode mode, std::string_view key, std::string_view iv, std::string&& enciphered);

/// Whole blocks without padding, in ECB mode, where each block stands alone: so any stretch of blocks of a longer
/// input, which gives that stretch of its plain text, with the padding where the input ends.
std::string DecryptBlocks(std::string_view key, std::string_view blocks);

std::string RandomIv();

/// Loads the cipher library and its ciphers, which the first use would otherwise do: for a thread with time to spare
/// before that use. Safe beside any other use.
void Prepare();

} // namespace Aes

} // namespace lorimel
