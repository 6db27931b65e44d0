#pragma once

#include "gamedata/family/AubrellBIBase.h"
#include "protocol/Fwd.h"

namespace lorimel {

/// This game's analytics slot: turns the family's position events into records, and counts revenue.
class DecoBI final : public AubrellBIBase {
public:
    void BI_Login(bool bindFacebook) override;
    void BIListening(const AubrellPosData& pos) override;
    void IAPSucceedEvent(bool isPackage, const std::string& productId, float price, int amount,
                         const StoreProduct& product) override;
    void Decoration_BI(AubrellPos pos, const DecorationReport& report) override;

    static int GetRoomID() { return 0; }
    static std::string GetLobbyOrLevel();

    /// The player's state as the family counts it: levels won rather than the level reached, and no room.
    static void SetBICommon(proto::BiEventLorimel_Common& common);

private:
    static void AdjustSocailLogin();
    static void Adjust_Purchase_BI(float price);
};

} // namespace lorimel
