#include "engine/preferences/Preferences.h"
#include "sdk/core/Utils.h"
#include "sdk/core/crypto/Base64.h"
#include "sdk/core/crypto/RijndaelManager.h"

namespace lorimel::Utils {

// The cipher takes no empty text, so an empty one is stored as it is.
void SaveToLocal(std::string_view key, std::string_view data)
{
    Preferences::SetString(key,
                           data.empty() ? "" : Base64::Encode(RijndaelManager::Instance().EncryptStringToBytes(data)));
}

std::string ReadFromLocal(std::string_view key, std::string_view defaultData)
{
    if (!Preferences::HasKey(key))
        return std::string{defaultData};
    const std::string stored = Preferences::GetString(key);
    return stored.empty() ? stored : RijndaelManager::Instance().DecryptStringFromBytes(Base64::Decode(stored));
}

} // namespace lorimel::Utils
