/*
 * Loads the plug-in configuration once, when the manager is made, and answers look-ups by name
 * from that copy. The stored text is enciphered JSON: `LoadPluginConfig` deciphers and parses it,
 * and `SaveToResourceJson` writes the same form through `Encipher`. Saving does not change the
 * copy in memory.
 */
#include "ads/plugins/PluginsInfoManager.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/RunSingletons.h"
#include "engine/host/DataFolderEntries.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/online/bundles/EncryptDecrypt.h"

namespace lorimel {

PluginsInfoManager& PluginsInfoManager::Instance()
{
    return RunSingleton<PluginsInfoManager>::Instance();
}

// A missing resource leaves `m_ConfigInfo` empty and is only logged, so the manager is still made.
PluginsInfoManager::PluginsInfoManager() : m_ConfigInfo(LoadPluginConfig(true))
{
    if (!m_ConfigInfo)
        DebugUtil::LogWarning("Load Plugin Config Failed!!");
}

std::optional<PluginConfigInfo> PluginsInfoManager::LoadPluginConfig(bool autoDecrypt)
{
    const auto resource = Resources::Load<TextAsset>(kResourceName);
    if (!resource) {
        DebugUtil::LogError("the PluginConfig.txt file is not exist!!");
        return std::nullopt;
    }
    // Pass false for `autoDecrypt` when the resource holds plain JSON.
    const std::string text = autoDecrypt ? EncryptDecrypt::Decrypt(resource->Text()) : resource->Text();
    // An entry that cannot be read throws from here, unlike a missing resource, which gives
    // `nullopt`.
    PluginConfigInfo config = PluginConfigInfo::FromJson(ParseJson(text));
    DebugUtil::Log("Load PluginConfig.txt from Resources Complete!");
    return config;
}

std::string PluginsInfoManager::Encipher(const PluginConfigInfo& config)
{
    return EncryptDecrypt::Encrypt(ToText(config.ToJson()));
}

void PluginsInfoManager::SaveToResourceJson(const PluginConfigInfo& config)
{
    // Written whole, so that a FIFO in its place cannot hold the game up nor a link send it elsewhere.
    const std::filesystem::path file = DataFolderEntries::PathOf("Resources/PluginsConfig.txt");
    std::optional<FileFailure> failure = DataFolderEntries::MakeFoldersFor(file);
    // Tried only if the folders could be made, so the exception names the step that failed first.
    if (!failure)
        failure = WriteWholeFile(file, Encipher(config));
    if (failure)
        throw std::runtime_error(fmt::format("The plug-in configuration could not be written to {}: {}",
                                             failure->path.string(), failure->error.message()));
}

// The result belongs to the manager and must not be deleted. Null means that the configuration has
// no such plug-in; if none was loaded at all, `value()` throws `std::bad_optional_access`.
const PluginsInfoBase* PluginsInfoManager::Find(const std::string& pluginName) const
{
    if (const auto entry = m_ConfigInfo.value().m_Map.Find(pluginName))
        return entry->get();
    DebugUtil::LogError("Don't contain the plugin config : {}", pluginName);
    return nullptr;
}

} // namespace lorimel
