#include "sdk/online/bundles/EncryptDecrypt.h"

#include "sdk/core/ConfigurationController.h"
#include "sdk/core/crypto/Aes.h"
#include "sdk/core/crypto/Base64.h"

namespace lorimel {

std::string_view EncryptDecrypt::Key()
{
    return ConfigurationController::Instance().BundleKey;
}

std::string EncryptDecrypt::EncryptBytes(std::string_view input)
{
    return Aes::Encrypt(Aes::Mode::Ecb, Key(), {}, input);
}

std::string EncryptDecrypt::DecryptBytes(std::string_view input)
{
    return Aes::Decrypt(Aes::Mode::Ecb, Key(), {}, input);
}

std::string EncryptDecrypt::Encrypt(std::string_view input)
{
    return input.empty() ? "" : Base64::Encode(EncryptBytes(input));
}

std::string EncryptDecrypt::Decrypt(std::string_view input)
{
    return input.empty() ? "" : DecryptBytes(Base64::Decode(input));
}

} // namespace lorimel
