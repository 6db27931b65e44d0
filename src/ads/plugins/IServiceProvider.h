#pragma once

#include <fmt/format.h>

#include <string>

namespace lorimel {

/// Who a provider is.
struct PluginDefine {
    std::string ToString() const
    {
        return fmt::format("[PluginDefine pluginId({}), pluginType({}), pluginVersion({}))]", m_PluginParam,
                           m_PluginName, m_PluginVersion);
    }

    /// The application's id or key with the service.
    std::string m_PluginParam;
    std::string m_PluginName;
    std::string m_PluginVersion;
};

/// The game's side of one outside service.
class IServiceProvider {
public:
    virtual ~IServiceProvider() = default;

    virtual void DisposePlugin(const std::string& pluginName) { m_PluginDefine = {}; }

    PluginDefine m_PluginDefine;
};

} // namespace lorimel
