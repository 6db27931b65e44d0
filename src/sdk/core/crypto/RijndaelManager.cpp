/*
 * Enciphers and deciphers strings with AES in CBC mode, under a key and IV taken from the
 * configuration when the manager is created. Both directions use the same stored pair, so changing
 * either value in between breaks the round trip.
 */
#include "sdk/core/crypto/RijndaelManager.h"

#include "sdk/core/ConfigurationController.h"
#include "sdk/core/crypto/Aes.h"

namespace lorimel {

void RijndaelManager::OnCreate()
{
    rijndaelKey_ = ConfigurationController::Instance().SaveKey;
    rijndaelIV_ = ConfigurationController::Instance().SaveIV;
}

std::string RijndaelManager::EncryptStringToBytes(std::string_view plainText) const
{
    if (plainText.empty())
        throw std::invalid_argument("There is no text to encipher");
    return Aes::Encrypt(Aes::Mode::Cbc, rijndaelKey_, rijndaelIV_, plainText);
}

std::string RijndaelManager::DecryptStringFromBytes(std::string_view cipherText) const
{
    if (cipherText.empty())
        throw std::invalid_argument("There are no bytes to decipher");
    return Aes::Decrypt(Aes::Mode::Cbc, rijndaelKey_, rijndaelIV_, cipherText);
}

} // namespace lorimel
