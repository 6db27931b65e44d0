/*
 * Pins down how text is enciphered, both for values kept in the preferences and for messages, and
 * the Base64 that carries binary data as text. The stored form is compared with a fixed value, so
 * saves already written stay readable, while messages are checked by round trip, length and
 * refusal of bad input.
 */
#include "engine/WorldTest.h"
#include "engine/preferences/Preferences.h"
#include "sdk/core/Utils.h"
#include "sdk/core/crypto/AESUtils.h"
#include "sdk/core/crypto/Aes.h"
#include "sdk/core/crypto/Base64.h"
#include "sdk/core/crypto/RijndaelManager.h"

namespace lorimel {
namespace {

using CiphersTest = WorldTest;

TEST_F(CiphersTest, AStoredValueIsWhatAnyAesToolWouldWrite)
{
    RijndaelManager::Instance().SetRijndaelKey(std::string(32, 'k'));
    RijndaelManager::Instance().SetRijndaelIV(std::string(16, 'i'));
    Utils::SaveToLocal("key", "0");
    EXPECT_EQ(Preferences::GetString("key"), "QlimLikjyWSK+fXdCVCyiQ==");
    EXPECT_EQ(Utils::ReadFromLocal("key"), "0");

    EXPECT_THROW(Utils::SaveToLocal("empty", ""), std::invalid_argument);
    EXPECT_EQ(Utils::ReadFromLocal("empty", "fallback"), "fallback");
}

TEST_F(CiphersTest, MessagesComeBackAndNeverLookAlike)
{
    for (const std::string text : {"", "é", "exactly 16 bytes"}) {
        // The result is 16 bytes longer than the padded text. An empty text and the two bytes of
        // "é" pad to 16 and give 32, while 16 bytes pad to 32 and give 48.
        const std::string enciphered = AESUtils::AESEncrypt(text);
        EXPECT_EQ(enciphered.size(), text.size() < 16 ? 32u : 48u);
        EXPECT_EQ(AESUtils::AESDecrypt(enciphered), text);
        EXPECT_NE(AESUtils::AESEncrypt(text), enciphered);
    }
}

TEST_F(CiphersTest, PaddingIsNotTrusted)
{
    // In CFB mode a flipped bit of the last block flips the same bit of the text. The true padding here is 15.
    const std::string enciphered = AESUtils::AESEncrypt("x");
    for (const int claimed : {0, 2, 16, 17, 255}) {
        std::string forged = enciphered;
        // The first XOR with 15 cancels the true padding byte and the second puts the claimed one
        // there.
        forged.back() = static_cast<char>(forged.back() ^ 15 ^ claimed);
        EXPECT_THROW(AESUtils::AESDecrypt(forged), CipherError) << claimed;
    }
    // None of these lengths holds a whole block of text after the leading 16 bytes.
    for (const std::size_t kept : {0, 15, 16, 31})
        EXPECT_THROW(AESUtils::AESDecrypt(enciphered.substr(0, kept)), CipherError) << kept;
}

TEST_F(CiphersTest, Base64KeepsLengthsAndRefusesOtherText)
{
    for (const std::string& bytes : {std::string{}, std::string(1, '\0'), std::string(2, '\0'), std::string{"abc"}})
        EXPECT_EQ(Base64::Decode(Base64::Encode(bytes)), bytes);
    for (const char* text : {"A", "AA=A", "A===", "AA==AAAA", "A!AA", "    "})
        EXPECT_THROW(Base64::Decode(text), std::invalid_argument) << text;
}

} // namespace
} // namespace lorimel
