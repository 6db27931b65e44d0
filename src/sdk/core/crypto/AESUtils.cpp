#include "sdk/core/crypto/AESUtils.h"

#include "sdk/core/ConfigurationController.h"
#include "sdk/core/crypto/Aes.h"

namespace lorimel::AESUtils {

std::string AESEncrypt(std::string_view plain)
{
    const std::string iv = Aes::RandomIv();
    return Aes::Encrypt(Aes::Mode::Cfb, ConfigurationController::Instance().AesKey, iv, iv + std::string{plain});
}

std::string AESDecrypt(std::string_view enciphered)
{
    if (enciphered.size() < Aes::kBlockSize)
        throw CipherError("Enciphered data is cut short");
    // In CFB mode each enciphered block is the IV of the next, so the real IV need not be recovered.
    return Aes::Decrypt(Aes::Mode::Cfb, ConfigurationController::Instance().AesKey,
                        enciphered.substr(0, Aes::kBlockSize), enciphered.substr(Aes::kBlockSize));
}

} // namespace lorimel::AESUtils
