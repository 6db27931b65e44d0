#pragma once

#include "ads/plugins/PluginConfigInfo.h"

#include <optional>

namespace lorimel {

/// The packaged plug-in configuration, read once. When it is missing, every question about it throws.
class PluginsInfoManager {
public:
    static constexpr char kResourceName[] = "PluginsConfig";

    static PluginsInfoManager& Instance();
    PluginsInfoManager();

    static std::optional<PluginConfigInfo> LoadPluginConfig(bool autoDecrypt);

    /// The text of the packaged resource, and the same written to Resources/PluginsConfig.txt in the data folder.
    static std::string Encipher(const PluginConfigInfo& config);
    static void SaveToResourceJson(const PluginConfigInfo& config);

    bool UsePlugin(const std::string& pluginName) const { return m_ConfigInfo.value().m_Map.contains(pluginName); }

    /// Empty when there is no such entry, or it is of another class.
    template <class Info>
    Checked<const Info> GetPluginConfig(const std::string& pluginName) const
    {
        return dynamic_cast<const Info*>(Find(pluginName));
    }

    std::optional<PluginConfigInfo> m_ConfigInfo;

private:
    const PluginsInfoBase* Find(const std::string& pluginName) const;
};

} // namespace lorimel
