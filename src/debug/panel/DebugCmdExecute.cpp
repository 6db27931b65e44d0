/*
 * Runs debug operations that are picked by a text name and fed plain ints. Has and Call look the
 * name up in one static map, whose entries wrap static methods of the class behind a single call
 * signature. Call compares the argument count before it runs an entry, which is what lets the
 * wrapper index its arguments unchecked. The operations keep no state here; they act on the game's
 * singletons.
 */
#include "debug/panel/DebugCmdExecute.h"

#include "ads/SDK.h"
#include "framework/application/Game.h"
#include "framework/application/Main.h"
#include "framework/render/CameraManager.h"
#include "framework/render/RenderTextureFactory.h"
#include "framework/shell/GameBase.h"
#include "framework/states/StateLogout.h"
#include "framework/util/GlobalData.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "gamedata/inventory/UserData.h"
#include "gamedata/tables/ShopTables.h"
#include "gamedata/tables/StoreManager.h"
#include "screens/prompts/PopupSubSystem.h"
#include "sdk/core/TableManager.h"
#include "sdk/core/storage/StorageManager.h"
#include "sdk/core/storage/records/StorageDeco.h"
#include "sdk/core/storage/records/StorageMain.h"
#include "shop/IAPSubSystem.h"
#include "shop/purchase/IAPManager.h"
#include "ui/window/UIManager.h"
#include "ui/window/UINameConst.h"

namespace lorimel {
namespace {

struct Operation {
    // Implicit, so that a map entry can name the method alone. The parameter types are deduced
    // from the function pointer, which an overloaded method would make ambiguous.
    template <class... Parameters>
    Operation(void (*function)(Parameters...)) : argumentCount{sizeof...(Parameters)}
    {
        // The pointer is captured by value because the lambda outlives the constructor. For
        // SetUserRes, the arguments {3, 50} become function(GoodId(3), 50); the cast does not
        // check that 3 is a listed GoodId. The span must hold at least argumentCount items.
        run = [function](std::span<const int> arguments) {
            [&]<std::size_t... Index>(std::index_sequence<Index...>) {
                function(static_cast<Parameters>(arguments[Index])...);
            }(std::index_sequence_for<Parameters...>{});
        };
    }

    std::size_t argumentCount;
    std::function<void(std::span<const int>)> run;
};

const std::map<std::string_view, Operation>& Operations()
{
    using Cmd = DebugCmdExecute;
    // Built on the first call and kept for the rest of the run. A method can be reached by name
    // only if it is listed here, and the match is exact down to the case, as in "initIap".
    static const std::map<std::string_view, Operation> operations{
        {"SetUserRes", Cmd::SetUserRes},
        {"SetUserCoin", Cmd::SetUserCoin},
        {"SetUserDiamond", Cmd::SetUserDiamond},
        {"SetUserEnergy", Cmd::SetUserEnergy},
        {"ShowOrHideID", Cmd::ShowOrHideID},
        {"ClearStorage", Cmd::ClearStorage},
        {"ControlCamera", Cmd::ControlCamera},
        {"ClearPopupInterval", Cmd::ClearPopupInterval},
        {"RemoveTinyGameStorage", Cmd::RemoveTinyGameStorage},
        {"PurchaseProduct", Cmd::PurchaseProduct},
        {"initIap", Cmd::initIap},
        {"SetRenderTextureAntiAliasing", Cmd::SetRenderTextureAntiAliasing},
        {"Logout", Cmd::Logout},
    };
    return operations;
}

} // namespace

bool DebugCmdExecute::Has(std::string_view name)
{
    return Operations().contains(name);
}

bool DebugCmdExecute::Call(std::string_view name, std::span<const int> arguments)
{
    const auto entry = Operations().find(name);
    // The test against end comes first, since an unknown name has no entry to read a count from.
    // SetUserRes with one argument is refused here, as it takes two.
    if (entry == Operations().end() || entry->second.argumentCount != arguments.size())
        return false;
    entry->second.run(arguments);
    return true;
}

void DebugCmdExecute::SetUserRes(GoodId resourceId, int count)
{
    // The count is passed on without a range check, a negative one included.
    UserData::Instance().SetRes(resourceId, count);
}

void DebugCmdExecute::SetUserCoin(int count)
{
    SetUserRes(GoodId::Star, count);
}

void DebugCmdExecute::SetUserDiamond(int count)
{
    SetUserRes(GoodId::Coin, count);
}

void DebugCmdExecute::SetUserEnergy(int count)
{
    SetUserRes(GoodId::Energy, count);
}

void DebugCmdExecute::ShowOrHideID()
{
    // Flipped before the reload, so that the window is rebuilt with the new value. Without a
    // chapter window only the flag changes.
    GlobalData::g_ShowId = !GlobalData::g_ShowId;
    if (const Handle<UIWindow> window = UIManager::Instance().GetUIWindow(UINameConst::UIChapterSelect))
        window->ReloadWindow();
}

void DebugCmdExecute::ClearStorage()
{
    // The reset goes first, so that nothing it writes can land after the records are cleared.
    ResetGoodsAndLevel();
    StorageManager::Instance().GetStorage<StorageMain>()->Clear();
    StorageManager::Instance().ClearAll();
}

void DebugCmdExecute::ControlCamera()
{
    UIManager::Instance().OpenWindow(UINameConst::UICameraDebug);
}

void DebugCmdExecute::ClearPopupInterval()
{
    PopupSubSystem::Instance().ClearPopupIntervalTime();
}

void DebugCmdExecute::RemoveTinyGameStorage()
{
    // Unlike ClearStorage, this leaves out the reset of goods and level and the final ClearAll.
    GameBase::mStorageDeco().Clear();
    StorageManager::Instance().GetStorage<StorageMain>()->Clear();
}

void DebugCmdExecute::PurchaseProduct(int cfgId)
{
    IAPSubSystem::Instance().PurchaseProduct(cfgId);
}

void DebugCmdExecute::initIap()
{
    std::vector<std::string> products;
    // Product ids go in table order, with repeated ones kept.
    for (const TableShop& row : TableManager::Instance().GetTable<TableShop>())
        products.push_back(row.product_id);
    SDK::GetInstance().iapManager->Init(std::move(products));
}

void DebugCmdExecute::SetRenderTextureAntiAliasing(int level)
{
    // The level has to be set before the cameras render again, or they would draw with the old
    // one.
    RenderTextureFactory::Instance().SetAntiAliasing(level);
    CameraManager::ReRenderAll();
}

void DebugCmdExecute::Logout()
{
    Main::Game().ChangeState(StateLogout::Instance());
}

void DebugCmdExecute::ResetGoodsAndLevel()
{
    MUserInfoManager& player = MUserInfoManager::Instance();
    // The save is chosen before the first setter runs.
    StorageManager::Instance().ChooseThisSave();
    // Zeroes each item of the table, owned or not. A good without a row there is not touched.
    for (const TableGlobal_Item& item : StoreManager::Instance().Global_Items())
        player.SetGoodsCount(GoodId{item.id}, 0);
    player.SetLevel(1);
}

} // namespace lorimel
