/*
 * Presents a newly unlocked booster and returns to the home scene when it is dismissed. Show works
 * out the booster from its argument, marks it and reports the showing; booster_ then decides what
 * is reported on closing. Both buttons and the back key end in SwitchScene, which acts once.
 */
#include "match/flow/panels/GameGiveBoosterPanelController.h"

#include "analytics/BIGameEvent.h"
#include "engine/ui/graphics/Image.h"
#include "framework/shell/GameBase.h"
#include "gamedata/family/AubrellCommon.h"
#include "gamedata/tables/StoreManager.h"
#include "match/flow/BoosterUnlocks.h"
#include "sdk/core/storage/records/StorageDeco.h"

namespace lorimel {

namespace {

StorageFunnel& Funnel()
{
    return GameBase::mStorageDeco().commonData.funnelData;
}

// The flag lives in the saved funnel data, so an event that has been logged is not repeated when
// the panel is shown again.
void LogOnce(Saved<bool>& logged, bi::GameEventType event)
{
    if (logged)
        return;
    BIGameEvent::LogEvent(event, true);
    logged = true;
}

} // namespace

void GameGiveBoosterPanelController::Initialize()
{
    OnClick("BaseBoard/ColseButton", &GameGiveBoosterPanelController::SwitchScene);
    OnClick("BuyButton/GreenImage", &GameGiveBoosterPanelController::SwitchScene);
}

void GameGiveBoosterPanelController::Show(const IntentData& objs)
{
    // Without an argument the panel keeps its template's contents and reports nothing, but it can
    // still be closed.
    if (!objs.Has(0))
        return;
    // The argument is a shop row id, which has to be turned into a good before the icon and the
    // text can be looked up.
    booster_ = BoosterUnlocks::GoodsOf(objs.Get<int>(0));
    BoosterUnlocks::MarkByNumber(booster_);

    const StoreManager& store = StoreManager::Instance();
    const Handle<Image> icon = Child<Image>("BgImage/ItemImage");
    icon->SetSprite(store.GetResourceIcon(booster_));
    icon->SetNativeSize();
    // A fixed text, not read from the store table as the description is.
    SetText("BgImage/ItemCountText", "x3");
    SetText("BgImage/DescriptionText", store.GetItemById(booster_)->unlock_des);
    ShowPanelBI();
}

// Only the hammer goes through LogOnce; the other three send their event at each showing, and
// further goods send none.
void GameGiveBoosterPanelController::ShowPanelBI() const
{
    AubrellCommon& common = AubrellCommon::Instance();
    if (booster_ == GoodId::Hammer)
        LogOnce(Funnel().unlockHammer, bi::GameEventType::GameEventLv9PassHammerUnlocked);
    else if (booster_ == GoodId::Rake)
        common.InvokeDecoCommonPosEvent(AubrellPos::ShowUnlockRakePanel);
    else if (booster_ == GoodId::Trolley)
        common.InvokeDecoCommonPosEvent(AubrellPos::ShowUnlockTrolleyPanel);
    else if (booster_ == GoodId::TNT)
        common.InvokeDecoCommonPosEvent(AubrellPos::ShowUnlockBlockBusterPanel);
}

bool GameGiveBoosterPanelController::OnBack()
{
    SwitchScene();
    return true;
}

void GameGiveBoosterPanelController::SwitchScene()
{
    // The exchange returns the old value and sets the flag in one step: the first call gets false
    // and goes on, while later ones return before a second scene switch.
    if (std::exchange(isClick_, true))
        return;
    // The counterpart of the hammer's event in ShowPanelBI, with a saved flag of its own.
    if (booster_ == GoodId::Hammer)
        LogOnce(Funnel().closeUnlockHammer, bi::GameEventType::GameEventLv9PassHammerUnlockedEnd);
    PlaySound(Sound::Toggle);
    GameBase::Instance().SwitchScene(GameBase::Scenes::Home);
}

} // namespace lorimel
