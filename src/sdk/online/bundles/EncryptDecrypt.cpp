/*
 * Enciphers and deciphers with the one configured key: bytes in memory, text carried as Base64, or
 * a stretch of an open file.
 */
#include "sdk/online/bundles/EncryptDecrypt.h"

#include "engine/core/OpenFile.h"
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

std::string EncryptDecrypt::DecryptBytes(std::string input)
{
    return Aes::Decrypt(Aes::Mode::Ecb, Key(), {}, std::move(input));
}

std::string EncryptDecrypt::DecryptStretch(const OpenFile& file, std::size_t offset, std::size_t size)
{
    // ECB enciphers each block by itself, so the blocks that the stretch touches are enough to
    // decipher it. With blocks of 16 bytes, offset 20 and size 10 give `first` 16 and `end` 32;
    // ten bytes are then cut from the fourth on.
    const std::size_t first = offset / Aes::kBlockSize * Aes::kBlockSize;
    const std::size_t end = (offset + size + Aes::kBlockSize - 1) / Aes::kBlockSize * Aes::kBlockSize;
    return Aes::DecryptBlocks(Key(), file.Read(first, end - first)).substr(offset - first, size);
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
