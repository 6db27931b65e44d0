/*
 * Keeps texts in the preferences encrypted, then in Base64 because a preference holds text and the
 * cipher gives bytes. Reading undoes both in reverse order.
 */
#include "engine/preferences/Preferences.h"
#include "sdk/core/Utils.h"
#include "sdk/core/crypto/Base64.h"
#include "sdk/core/crypto/RijndaelManager.h"

namespace lorimel::Utils {

void SaveToLocal(std::string_view key, std::string_view data)
{
    Preferences::SetString(key, Base64::Encode(RijndaelManager::Instance().EncryptStringToBytes(data)));
}

std::string ReadFromLocal(std::string_view key, std::string_view defaultData)
{
    // The default covers only an absent key, not a stored text that fails to decrypt.
    if (!Preferences::HasKey(key))
        return std::string{defaultData};
    return RijndaelManager::Instance().DecryptStringFromBytes(Base64::Decode(Preferences::GetString(key)));
}

} // namespace lorimel::Utils
