/// AES in CFB mode under the settings' `AesKey`, with a fresh IV for every message. Bytes and text are both strings.
#pragma once

#include <string>
#include <string_view>

namespace lorimel::AESUtils {

std::string AESEncrypt(std::string_view plain);
/// Throws `CipherError` for input that `AESEncrypt` did not make.
std::string AESDecrypt(std::string_view enciphered);

} // namespace lorimel::AESUtils
