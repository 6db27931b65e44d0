/// Several providers of one kind, spoken to as one. A group does not own its members.
#pragma once

#include "ads/IDataStatProvider.h"
#include "ads/mediation/IAdsProvider.h"
#include "ads/plugins/PluginStructs.h"

#include <algorithm>

namespace lorimel {

/// A service that takes logs and error reports.
class ILogProvider : public IServiceProvider {
public:
    virtual void SendLog(const std::string& logFilePath) = 0;
    virtual void SendErrorReport(const PluginStructs::PARAMErrorReport& report) = 0;
};

template <std::derived_from<IServiceProvider> Provider>
class GroupServiceProvider {
public:
    void AddService(Provider* provider)
    {
        if (provider && std::ranges::find(m_AllService, provider) == m_AllService.end())
            m_AllService.push_back(provider);
    }

    /// From the last member to the first. The group is empty afterwards.
    void DisposePlugin(const std::string& pluginId)
    {
        for (; !m_AllService.empty(); m_AllService.pop_back())
            m_AllService.back()->DisposePlugin(pluginId);
    }

    std::string ToString() const
    {
        std::string text = "{\n";
        for (std::size_t position = 0; const Provider* member : m_AllService) {
            const PluginDefine& define = member->m_PluginDefine;
            text += fmt::format("\tpluginId:{}, pluginType:{}, pluginPosition:{}, version:{}\n", define.m_PluginParam,
                                define.m_PluginName, position++, define.m_PluginVersion);
        }
        return text + "}\n";
    }

protected:
    std::vector<Provider*> m_AllService;
};

class GroupAdsProvider final : public GroupServiceProvider<IAdsProvider> {
public:
    /// These two stop at the first member that says yes.
    bool PlayAds(const AdRecord& unit);
    bool IsAdsReady(const AdRecord& unit) const;
    void PreloadAds(const PreloadAdsParam& param);
};

class GroupLogProvider final : public GroupServiceProvider<ILogProvider> {
public:
    void SendLog(const std::string& logFilePath);
    void SendErrorReport(const PluginStructs::PARAMErrorReport& report);
};

class GroupDataStatProvider final : public GroupServiceProvider<IDataStatProvider> {
public:
    void TrackEvent(const std::string& eventId, std::int64_t secondsInUTC, const std::string& info);
    void TrackLogin(const PluginStructs::DataStatLogin& login, std::int64_t secondsInUTC);
    void TrackPurchase(const PluginStructs::DataStatPurchase& purchase, std::int64_t secondsInUTC);
    void TrackLaunch(std::int64_t secondsInUTC);

    /// The first that a member knows, or nothing.
    std::string GetTrackeeID() const;
};

} // namespace lorimel
