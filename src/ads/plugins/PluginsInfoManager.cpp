#include "ads/plugins/PluginsInfoManager.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Json.h"
#include "engine/core/RunSingletons.h"
#include "engine/host/Application.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/online/bundles/EncryptDecrypt.h"

#include <fstream>

namespace lorimel {

PluginsInfoManager& PluginsInfoManager::Instance()
{
    return RunSingleton<PluginsInfoManager>::Instance();
}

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
    const std::string text = autoDecrypt ? EncryptDecrypt::Decrypt(resource->Text()) : resource->Text();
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
    const std::filesystem::path folder = Application::DataFolder() / "Resources";
    std::filesystem::create_directories(folder);
    std::ofstream file{folder / "PluginsConfig.txt"};
    if (!(file << Encipher(config) << std::flush))
        throw std::runtime_error("The plug-in configuration could not be written to " + folder.string());
}

const PluginsInfoBase* PluginsInfoManager::Find(const std::string& pluginName) const
{
    if (const auto entry = m_ConfigInfo.value().m_Map.Find(pluginName))
        return entry->get();
    DebugUtil::LogError("Don't contain the plugin config : {}", pluginName);
    return nullptr;
}

} // namespace lorimel
