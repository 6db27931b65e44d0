/// The facade through which the games of the product family reach five replaceable services.
///
/// A slot is never empty: it holds its neutral base class until `DecoAddInstances` installs this game's own.
#pragma once

#include "ads/AubrellAdBase.h"
#include "gamedata/constants/AubrellCommonConst.h"
#include "gamedata/family/AubrellBIBase.h"
#include "gamedata/family/AubrellMusicBase.h"
#include "gamedata/family/AubrellUIBase.h"
#include "gamedata/family/AubrellUtilsBase.h"

#include <memory>

namespace lorimel {

class AubrellCommon {
public:
    static AubrellCommon& Instance();

    /// The service's type chooses the slot, and it replaces what the slot held.
    void SetInstances(std::unique_ptr<AubrellBIBase> service) { m_BI = std::move(service); }
    void SetInstances(std::unique_ptr<AubrellMusicBase> service) { m_Music = std::move(service); }
    void SetInstances(std::unique_ptr<AubrellUIBase> service) { m_UI = std::move(service); }
    void SetInstances(std::unique_ptr<AubrellAdBase> service) { m_Ads = std::move(service); }
    void SetInstances(std::unique_ptr<AubrellUtilsBase> service) { m_Utils = std::move(service); }

    /// The number of the level being played: the treasure run's during a run, else the player's own.
    static int CurrentLevel();

    /// Reports a position to analytics: bare, or with the current level.
    void InvokeDecoCommonPosEvent(AubrellPos pos);
    void InvokeMatchBI(AubrellPos pos);

    /// Lets go of cached music and resources, as the scene changes.
    void CleanResources();

    void OpenAppStore() const;
    bool If_iPhoneX_Device() const { return false; }
    void OnNotify() const;

    /// Fetches the server's advert limits and network weights, applies them, then calls back.
    void UpdateAdConfigs(std::function<void()> callback);
    /// The store's price text for a row of the shop table; empty when the store does not know it.
    std::string GetLocalePriceStringByID(int id) const;

    std::unique_ptr<AubrellBIBase> m_BI = std::make_unique<AubrellBIBase>();
    std::unique_ptr<AubrellMusicBase> m_Music = std::make_unique<AubrellMusicBase>();
    std::unique_ptr<AubrellUIBase> m_UI = std::make_unique<AubrellUIBase>();
    std::unique_ptr<AubrellAdBase> m_Ads = std::make_unique<AubrellAdBase>();
    std::unique_ptr<AubrellUtilsBase> m_Utils = std::make_unique<AubrellUtilsBase>();
};

} // namespace lorimel
