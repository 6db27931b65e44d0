/*
 * Buys products through the game's shop, its purchase classes and a test store, with the answers
 * coming from a local server. The fixture boots the game, logs in and waits until the store is
 * ready. A test then starts a purchase by pressing a cell's button or calling the purchase code
 * directly, answers the simulated store dialog, and lets game time run so that replies and
 * deliveries arrive. The results are read from the player's coins and goods, the purchase
 * callbacks, the text in the windows and the analytics events that the server received.
 */
#include "ads/AubrellAdConfig.h"
#include "ads/SDK.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/object/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/LabelBase.h"
#include "engine/ui/widgets/Button.h"
#include "framework/util/Global.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "gamedata/tables/DataVisiter.h"
#include "gamedata/tables/StoreManager.h"
#include "platform/NativeServices.h"
#include "platform/SimulatedDialog.h"
#include "platform/store/TestStore.h"
#include "protocol/Wire.h"
#include "protocol/bi.pb.h"
#include "protocol/lorimel/lorimel_bi.pb.h"
#include "protocol/payment.pb.h"
#include "sdk/core/storage/StorageManager.h"
#include "sdk/core/storage/records/StorageCommon.h"
#include "sdk/online/account/AccountManager.h"
#include "sdk/online/api/APIManager.h"
#include "sdk/online/bundles/ResourcesManager.h"
#include "server/LocalServer.h"
#include "shop/GameShopPanelController.h"
#include "shop/IAPSubSystem.h"
#include "shop/cells/PackageCells.h"
#include "shop/cells/TableCells.h"
#include "shop/purchase/IAPManager.h"
#include "shop/purchase/IAPUtils.h"
#include "shop/purchase/PurchaseProcess.h"
#include "shop/purchase/ShopCatalogue.h"
#include "support/GameTest.h"
#include "support/Restorer.h"
#include "ui/window/UIManager.h"

#include <gmock/gmock.h>

namespace lorimel {
namespace {

using testing::ElementsAre;

// Ids of rows in the shop table. Their prices are $0.99 for the pack and $4.99 for the bundle, so
// buying one of each comes to 99 + 499 cents of revenue.
constexpr int kPack = 7;
constexpr int kBundle = 2;

// Holds the steps that the tests share. GoogleTest builds a new fixture for each test, so a reply
// replaced on the server or a conduct set through one test's fixture has to be set up again by any
// other test that needs it.
class PurchaseTest : public GameTest {
protected:
    PurchaseTest() : GameTest(Network::OwnServer) {}

    // Leaves the test logged in and with the store initialised. Both are waited for together
    // because a purchase needs an account for the server to prepare a payment and a store to open
    // the dialog.
    void AfterBoot() override
    {
        IAPSubSystem::Instance().GameStartLoad(0, 1).Step();
        AccountManager::Instance().Login();
        ASSERT_TRUE(RunUntil([] { return AccountManager::Instance().HasLogin() && Purchases().IsInitialized(); }));
    }

    static IAPManager& Purchases() { return *SDK::GetInstance().iapManager; }
    // Dereferences the lookup unchecked, so the id must be one that the table has. The tests that
    // need an unknown id use 999 and pass it elsewhere.
    static const TableShop& Row(int id) { return *StoreManager::Instance().GetShopItem(id); }
    static int Coins() { return MUserInfoManager::Instance().GetCoins(); }
    static std::string TextAt(const SceneObject& root, const char* path)
    {
        return root.Require<LabelBase>(path)->Text();
    }
    static void Press(const SceneObject& root, const std::string& path) { root.Require<Button>(path)->onClick.Raise(); }
    // Only for a window that is already open, since the lookup is dereferenced at once. A test
    // that expects a window to be absent, or still on its way, asks UIManager itself.
    static SceneObject& Window(const char* name) { return UIManager::Instance().GetUIWindow(name)->Owner(); }

    // Makes a cell straight from its prefab, outside any shop window. The caller holds the handle
    // and still has to call Init or SetItemData on the cell's component.
    static Handle<SceneObject> SpawnCell(const std::string& name)
    {
        return Instantiate(
            ResourcesManager::Instance().LoadResource<SceneObject>("UI/Match3Submodule/Export/UI/Item/" + name));
    }

    // Presses a button of the store's dialog, which opens only after the server has prepared the
    // payment, hence the wait before it. The half second afterwards lets the purchase run on to
    // its end, so callers can check coins directly. A failed assertion here ends only this helper
    // and not the test that called it.
    void Answer(const std::string& button)
    {
        ASSERT_TRUE(RunUntil(SimulatedDialog::IsAnyOpen));
        Press(Scene::FindComponent<SimulatedDialog>()->Content(), "Panel/" + button);
        RunSeconds(0.5f);
    }

    /// The analytics events of one kind that have reached the server.
    template <class Event>
    std::vector<Event> Received() const
    {
        // Events are collected batch by batch and in their order within each batch, which lets a
        // test compare whole sequences.
        std::vector<Event> events;
        for (const std::string& bytes : Server().AnalyticsBatches()) {
            const auto batch = proto::Parse<proto::CSendEvents>(bytes).value();
            for (const proto::BiEvent& event : batch.bi_events()) {
                // The payload type is compared by its ending, so a name qualified with its package
                // still matches the bare message name. Only a match is parsed as Event.
                if (event.payload_type().ends_with(Event::descriptor()->name()))
                    events.push_back(proto::Parse<Event>(event.payload()).value());
            }
        }
        return events;
    }
};

// Cancels one purchase and completes a second, then compares every step and outcome that was
// reported, in order. A step sent twice, left out or sent too early fails the test.
TEST_F(PurchaseTest, TheServerHearsOfEveryStepAndEveryGain)
{
    const std::string product = Row(kBundle).product_id;
    GameShopPanelController::Show(ShopPanelSource::GameBuyItemPanel);
    const Handle<SceneObject> cell =
        Window("GameShopPanel").Require("UIShop/ScrollViewAbbreviation/Content/StoreUICommodityGroup")->Child(1);
    Press(*cell, "BundleGroup/PriceButton");
    Answer("CancelButton");
    Press(*cell, "BundleGroup/PriceButton");
    ASSERT_TRUE(RunUntil(SimulatedDialog::IsAnyOpen));
    // Read while the dialog is open: by then the payment is prepared, and the purchase has not yet
    // been delivered and closed.
    const std::string payment = Purchases().GetPaymentId(product).value();
    Answer("BuyButton");
    const StoreProduct bought = TestStore::Instance().WithID(product).value();
    // Events travel in batches, so the game is given time to send the last of them before the
    // server's copy is read.
    RunSeconds(20);

    std::vector<std::string> steps;
    for (const auto& event : Received<proto::BiEventCommon>()) {
        if (!event.has_iap_detail())
            continue;
        const auto& detail = event.iap_detail();
        EXPECT_EQ(detail.product_id(), product);
        // An empty payment id or empty data still leaves its space, which is why a step with
        // neither reads as its name and two spaces.
        steps.push_back(fmt::format("{} {} {}", DisplayName(static_cast<bi::IapStep>(detail.iap_step())),
                                    detail.payment_id(), detail.data()));
    }
    const std::string success = payment + " success";
    // Both Prepare steps carry the same payment id: the payment left open by the cancelled try is
    // used again for the second. The cancelled try ends in Failure without reaching Callback,
    // Verify or Fulfill.
    EXPECT_THAT(steps, ElementsAre("Start  ", "Prepare " + success, "Initiate  ", "Failure  UserCancelled", "Start  ",
                                   "Prepare " + success, "Initiate  ", "Callback  " + bought.receipt,
                                   "Verify " + success, "Fulfill " + success));

    using enum bi::MonetizationIAPEventType;
    std::vector<std::string> outcomes;
    for (const auto& event : Received<proto::BiEventLorimel>()) {
        if (!event.has_monetization_iap_event())
            continue;
        const auto& info = event.monetization_iap_event();
        EXPECT_EQ(info.product_id(), product);
        EXPECT_EQ(info.placement(), ToWire(bi::MonetizationIAPEventPlacement::PlacementGameItemShop));
        // A successful purchase sends one event for each kind of good paid, all with the store's
        // transaction id. The bundle therefore gives five entries after its click, from 1500 coins
        // to 3600 of EnergyInfinite.
        if (info.monetization_event_type() == ToWire(MonetizationEventIapPurchaseSuccess)) {
            EXPECT_EQ(info.transction_id(), bought.transactionID);
            outcomes.push_back(fmt::format("{} {}", DisplayName(static_cast<bi::Item>(info.reward_item_type())),
                                           info.reward_amount()));
        } else if (info.monetization_event_type() == ToWire(MonetizationEventIapPurchaseClick)) {
            outcomes.emplace_back("click");
        } else {
            // Whatever is neither a success nor a click is listed by its reason, so an unexpected
            // kind of event shows up in the comparison instead of being dropped.
            outcomes.push_back(DisplayName(static_cast<bi::MonetizationIAPEventReason>(info.reason())));
        }
    }
    EXPECT_THAT(outcomes, ElementsAre("click", "MonetizationEventReasonIapCancel", "click", "Coin 1500",
                                      "BoostRocket 2", "BootsDisco 2", "BoostHammer 2", "EnergyInfinite 3600"));
}

// Prepares and verifies a payment by sending the requests directly, so the game's purchase manager
// takes no part and has nothing recorded. Recovery can then learn of the payment only from the
// server.
TEST_F(PurchaseTest, APaymentThatTheServerConfirmedIsDeliveredOnceWhereTheDeviceLostItsRecordOfIt)
{
    const std::string product = Row(kPack).product_id;
    // The store charged and the server confirmed; then the device lost both the ledger and its own record.
    std::string payment;
    proto::CPreparePayment prepare;
    prepare.set_product_id(product);
    APIManager::Instance().Send(
        prepare, [&](const proto::SPreparePayment& reply) { payment = reply.payment().payment_id(); },
        [](ErrorCode, const std::string&, const proto::SPreparePayment*) {});
    ASSERT_TRUE(RunUntil([&] { return !payment.empty(); }));
    proto::CVerifyPayment verify;
    verify.set_payment_id(payment);
    verify.set_transaction_id("TEST.lost");
    // The payload is JSON text inside the receipt's JSON, so it is turned to text on its own first
    // and then escaped as a string by the outer call.
    verify.set_receipt(ToText(Json{
        {"Store", "TestStore"}, {"TransactionID", "TEST.lost"}, {"Payload", ToText(Json{{"productId", product}})}}));
    bool verified = false;
    APIManager::Instance().Send(
        verify, [&](const proto::SVerifyPayment&) { verified = true; },
        [](ErrorCode, const std::string&, const proto::SVerifyPayment*) {});
    ASSERT_TRUE(RunUntil([&] { return verified; }));
    // The text breaks off inside an object and cannot be parsed, so the store's own record of
    // owned purchases yields nothing to recover from.
    ASSERT_TRUE(WriteFile(NativeServices::OwnedPurchasesFile(), R"([{"json": 3)"));
    ASSERT_TRUE(Purchases().Payments().empty());

    const int before = Coins();
    std::vector<std::string> delivered;
    // Passes successes on to the same handler that an ordinary purchase uses, which is what pays
    // the coins. Failures are left out of the list, so it counts deliveries alone.
    const auto recover = [&] {
        Purchases().RecoverAll([&](bool success, const std::string& productId, const auto& bought, auto reason) {
            if (!success)
                return;
            delivered.push_back(productId);
            PurchaseProcess::OnPurchased(success, productId, bought, reason);
        });
    };
    recover();
    // Waits for the payment to be closed as well as delivered. Were the second recovery started
    // while it was still open, it could find the payment again.
    ASSERT_TRUE(RunUntil([&] { return !delivered.empty() && Purchases().Payments().empty(); }));
    // Time for a second delivery to show itself, if there were one, before the list is compared.
    RunSeconds(2);
    EXPECT_THAT(delivered, ElementsAre(product));
    EXPECT_EQ(Coins(), before + Row(kPack).amount);

    recover();
    RunSeconds(5);
    EXPECT_THAT(delivered, ElementsAre(product)) << "once";
}

// Goes through both forms of PurchaseProduct, by table id and by product id with a callback. The
// third purchase is cancelled, so coins, revenue and the count of 2 must stay at what the first
// two made them.
TEST_F(PurchaseTest, BuyingByTableIdDeliversAndCountsRevenueOnce)
{
    const int before = Coins();
    IAPSubSystem::Instance().PurchaseProduct(kPack);
    Answer("BuyButton");
    IAPSubSystem::Instance().PurchaseProduct(Row(kBundle).product_id, PurchaseProcess::OnPurchased);
    Answer("BuyButton");
    IAPSubSystem::Instance().PurchaseProduct(kPack);
    Answer("CancelButton");

    EXPECT_EQ(Coins(), before + Row(kPack).amount + Row(kBundle).amount);
    const StorageCommon& common = *StorageManager::Instance().GetStorage<StorageCommon>();
    EXPECT_EQ(common.revenueUSDCents.Get(), 99u + 499u);
    EXPECT_EQ(common.revenueCount.Get(), 2u);
    // The pack can be bought again and again, so a delivered one must not remain marked as owned.
    // The third purchase above depends on this too, as its dialog would not open otherwise.
    EXPECT_FALSE(Purchases().IsProductAlreadyOwned(Row(kPack).product_id));
}

// The product is withdrawn between the opening of the dialog and the player's consent, so delivery
// has to work for a product that the store no longer offers. The bundle bought afterwards shows
// that the first purchase does not stay pending and hold up the next.
TEST_F(PurchaseTest, AProductWithdrawnWhileItIsBoughtIsDeliveredAndBlocksNothing)
{
    const int before = Coins();
    PurchaseProcess::PurchaseProduct(Row(kPack).product_id, PurchaseProcess::OnPurchased);
    ASSERT_TRUE(RunUntil(SimulatedDialog::IsAnyOpen));
    TestStore::Instance().Withdraw(Row(kPack).product_id);
    Answer("BuyButton");
    PurchaseProcess::PurchaseProduct(Row(kBundle).product_id, PurchaseProcess::OnPurchased);
    Answer("BuyButton");
    EXPECT_EQ(Coins(), before + Row(kPack).amount + Row(kBundle).amount);
}

// Four calls give three results, so one of them ends without calling back. The false receipt leads
// to "Unknown", a further try is refused as a duplicate, and the one after that is bought.
TEST_F(PurchaseTest, AFalseReceiptBarsTheProductForOneTryOnly)
{
    std::vector<std::string> results;
    const auto buy = [&] {
        Purchases().PurchaseProduct(Row(kPack).product_id, [&](bool success, auto&, auto&, StoreFailureReason reason) {
            results.emplace_back(success ? "bought" : EnumName(reason));
        });
    };
    TestStore::Instance().SetConduct(TestStore::Conduct::FalseReceipts);
    buy();
    buy();
    Answer("BuyButton");
    TestStore::Instance().SetConduct(TestStore::Conduct::Honest);
    buy();
    // Lets the call before it come to its end, so that the next one counts as a new try.
    RunSeconds(0.5f);
    buy();
    Answer("BuyButton");
    EXPECT_THAT(results, ElementsAre("Unknown", "DuplicateTransaction", "bought"));
}

// Tries two useless answers in turn: the first handler fills in nothing, the second names a
// product but gives no payment id. Each must end the purchase as a failure, with no dialog opened
// and no payment remembered.
TEST_F(PurchaseTest, AnAnswerWithoutAPaymentEndsThePurchaseBeforeTheStoreCharges)
{
    std::vector<bool> results;
    const auto buy = [&] {
        Purchases().PurchaseProduct(
            Row(kPack).product_id, [&](bool success, auto&, auto&, StoreFailureReason) { results.push_back(success); });
        // The wait is part of each call, so the first purchase has had its answer before the
        // second replacement takes over.
        RunSeconds(0.5f);
    };
    const int before = Coins();
    Server().Replace("CPreparePayment", [](proto::Message&) {});
    buy();
    Server().Replace("CPreparePayment", [](proto::Message& reply) {
        // The cast relies on the name given to Replace: the reply to CPreparePayment is an
        // SPreparePayment.
        static_cast<proto::SPreparePayment&>(reply).mutable_payment()->set_product_id("coins");
    });
    buy();
    EXPECT_FALSE(SimulatedDialog::IsAnyOpen()) << "the store was asked to charge";
    EXPECT_THAT(results, ElementsAre(false, false));
    EXPECT_EQ(Coins(), before);
    EXPECT_FALSE(Purchases().GetPaymentId(Row(kPack).product_id));
}

TEST_F(PurchaseTest, EveryProductHasACellThatPromisesWhatItPays)
{
    for (const TableShop& row : StoreManager::Instance().ShopItems()) {
        SCOPED_TRACE(row.product_id);
        const auto cell = DataVisiter::Instance().GetShopConfigByGlobalId(row.id);
        ASSERT_TRUE(cell);
        // For a piggy bank only the existence of its cell is checked, not its picture or its
        // contents.
        if (ShopCatalogue::IsPiggyBank(row.id))
            continue;
        EXPECT_TRUE(ShopCatalogue::Picture(cell->item_icon));
        // Compares the goods that the cell lists with those that are really paid, in the same
        // order. A missing or additional good fails it as well, because ranges of different
        // lengths are not equal.
        EXPECT_TRUE(std::ranges::equal(PurchaseProcess::ParseItemData(row), PurchaseProcess::ProcessSuccess(row, ""),
                                       [](const ShopPackageItemInfo& promised, const AddGoodData& paid) {
                                           return promised.ItemID == paid.type && promised.ItemCount == paid.addValue;
                                       }));
    }
}

// Works on a copy of the bundle's row, so the table itself stays as it is. Id 999 has no cell and
// the price is empty, yet the goods of the row must be paid in full.
TEST_F(PurchaseTest, AProductWithoutACellOrAPriceIsStillDelivered)
{
    TableShop row = Row(kBundle);
    row.id = 999;
    row.price = "";
    const int before = Coins();
    PurchaseProcess::ShowSuccessPanel(row, "order");
    EXPECT_EQ(Coins(), before + row.amount);
    // Compared with a plain 2, not with a count taken before, so it relies on a new player owning
    // no Disco.
    EXPECT_EQ(MUserInfoManager::Instance().GetGoodsCount(GoodId::Disco), 2);
}

// Closing the offer opens a dialog, and its button pays the reward. The second that follows would
// let a repeated payment appear, so the exact sum proves that it came once.
TEST_F(PurchaseTest, TheOfferWithoutAVideoPaysOnce)
{
    const int before = Coins();
    GameShopPanelController::WatchVideoClose();
    Press(Window("CommonDialogPanel"), "btn_connect/OkBtn");
    RunSeconds(1);
    EXPECT_EQ(Coins(), before + AubrellAdConfig::Instance().m_RewardConfig.shoprewardcoins_account);
}

TEST_F(PurchaseTest, CellsOutsideTheShopShowTheirOfferAndSellIt)
{
    TableGlobal_Shop_Ui config = *DataVisiter::Instance().GetShopConfigByGlobalId(kBundle);
    // Pairs of good and count, separated by semicolons. Here 1001,1500 becomes the text "1,500"
    // and 2003,4 the "4" beside the brush. This changes only what the cell shows: the purchase
    // further down still pays what the table's row says.
    config.item_content = "1001,1500;2001,2;2003,4";
    const Handle<SceneObject> bundle = SpawnCell("UIShopBundleCell");
    bundle->GetComponent<UIShopBundleCell>()->Init(config, {});
    EXPECT_EQ(TextAt(*bundle, "RegularBundle/PriceButton/Label"), "$4.99");
    EXPECT_EQ(TextAt(*bundle, "RegularBundle/TargetCommodityGroup/MainCommodity/Text"), "1,500");
    EXPECT_EQ(TextAt(*bundle, "RegularBundle/TargetCommodityGroup/OtherCommodityGroup/Brush/Text"), "4");
    // Nothing is read from these two cells. They are here to show that Init gets through for them
    // too with a bundle's configuration.
    SpawnCell("UIShopNormalCell")->GetComponent<UIShopNormalCell>()->Init(config, {});
    SpawnCell("UIShopAdsCell")->GetComponent<UIShopAdsCell>()->Init(config, {});

    const Handle<SceneObject> package = SpawnCell("ShopPackageItem");
    package->GetComponent<ShopPackageItem>()->SetItemData(
        {.ProductID = Row(kPack).product_id, .ItemID = kPack, .Items = {{GoodId::Bomb, 2}, {GoodId::Rocket, 0}}});
    // Two goods were given, but the rocket has a count of 0 and gets no entry in the grid.
    EXPECT_EQ(package->Require("GoodsGrid")->Children().size(), 1u);
    EXPECT_EQ(TextAt(*package, "BuyButton/GreenImage/MoneyText"), "$0.99");

    const int before = Coins();
    Press(*bundle, "RegularBundle/PriceButton");
    Answer("BuyButton");
    Press(*package, "BuyButton/GreenImage");
    Answer("BuyButton");
    EXPECT_EQ(Coins(), before + Row(kPack).amount + Row(kBundle).amount);
}

// The package passed in speaks of coins only, yet two hammers are paid too: the goods come with
// the bundle that ItemID stands for. The name is a localisation key, which the panel has to turn
// into "Picnic Basket".
TEST_F(PurchaseTest, TheSuccessPanelNamesTheBundleAndLeadsToItsGoods)
{
    const int coins = Coins();
    const int hammers = MUserInfoManager::Instance().GetGoodsCount(GoodId::Hammer);
    const ShopPackageInfo package{
        .ItemID = kBundle, .IsPackage = true, .PackageName = "&key.UI_SHOP_Picnic_Title", .CoinNumber = 1500};
    UIManager::Instance().OpenWindow("GameBuySuccessPanel", {package});
    EXPECT_EQ(TextAt(Window("GameBuySuccessPanel"), "BaseBoard/DescriptionText"), "You bought Picnic Basket !");
    Press(Window("GameBuySuccessPanel"), "btn_confirm/GreenImage");
    RunSeconds(1);
    EXPECT_EQ(Coins(), coins + 1500);
    EXPECT_EQ(MUserInfoManager::Instance().GetGoodsCount(GoodId::Hammer), hammers + 2);
    EXPECT_FALSE(UIManager::Instance().GetUIWindow("CommonDialogPanel"));

    Press(Window("GameCommonReward"), "ContinueGroup/ContinueButton");
    EXPECT_TRUE(RunUntil([] { return static_cast<bool>(UIManager::Instance().GetUIWindow("GameShopPanel")); }));
}

TEST_F(PurchaseTest, TheBoosterPackShowsItsPriceAndNotItsCount)
{
    MUserInfoManager& inventory = MUserInfoManager::Instance();
    // Brings the player to exactly 150 coins, the price of the pack. Adding first makes sure there
    // are enough, then the surplus is spent: with 500 at the start, 650 are reached and 500
    // consumed. That is why the purchase must end at 0.
    inventory.AddCoin(150, AubrellPos::BuyItemAddItem);
    if (Coins() > 150)
        ASSERT_TRUE(inventory.ConsumeCoin(Coins() - 150, AubrellPos::BuyItemCostCoin));
    const int rockets = inventory.GetGoodsCount(GoodId::Rocket);
    UIManager::Instance().OpenWindow("GameBuyItemPanel", {1003});
    SceneObject& panel = Window("GameBuyItemPanel");
    EXPECT_EQ(TextAt(panel, "BuyButton/GreenImage/QuantityText"), "150");
    EXPECT_EQ(TextAt(panel, "BgImage/ItemCountText"), "");
    const Handle<Image> icon = panel.Require<Image>("BgImage/ItemImage");
    EXPECT_EQ(icon->GetSprite(), StoreManager::Instance().GetResourceIcon(GoodId::Rocket));
    // The icon's rectangle has to follow the sprite's own size, so a rocket is not stretched to
    // the measures of another picture.
    EXPECT_EQ(RectTransform::Of(icon->Owner()).Size(), icon->GetSprite()->NativeSize());
    Press(panel, "BuyButton/GreenImage");
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(inventory.GetGoodsCount(GoodId::Rocket), rockets + 3);
}

TEST_F(PurchaseTest, TheShopCellsWriteCountsWithACapitalXAndPricesInDollars)
{
    // Finds the first row of a type and dereferences it unchecked, so the table must have one. The
    // group's first child is then expected to show that same row, which ties the order of the
    // cells to that of the table.
    const auto first = [](ShopCellType type) {
        return *std::ranges::find_if(StoreManager::Instance().ShopUiItems(), [type](const TableGlobal_Shop_Ui& row) {
            return ShopCellType{row.item_type} == type;
        });
    };
    const TableShop& bundle = Row(first(ShopCellType::Bundle).global_shop_id);
    const TableShop& pack = Row(first(ShopCellType::CoinPack).global_shop_id);
    GameShopPanelController::Show(ShopPanelSource::None);
    const SceneObject& shop = *Window("GameShopPanel").Require("UIShop/ScrollViewAbbreviation/Content");
    const SceneObject& bundleCell = *shop.Require("StoreUICommodityGroup")->Child(0);
    EXPECT_EQ(TextAt(bundleCell, "BundleGroup/TargetCommodityGroup/CommodityQuantityGroup/QuantityText"),
              "X" + std::to_string(bundle.amount));
    EXPECT_EQ(TextAt(bundleCell, "BundleGroup/PriceButton/ActualPriceText"), "$" + bundle.price);
    const SceneObject& contents = *bundleCell.Require("BundleGroup/TargetCommodityGroup/CommodityContentGroup");
    // An assertion that stops the test, because taking the front of an empty list on the next line
    // would be undefined.
    ASSERT_FALSE(contents.Children().empty());
    EXPECT_THAT(TextAt(*contents.Children().front(), "QuantityText"), testing::MatchesRegex("X[0-9]+"));
    const SceneObject& packCell = *shop.Require("StoreUIBaseCommodityGroup")->Child(0);
    EXPECT_EQ(TextAt(packCell, "CellGroup/CommodityQuantityGroup/QuantityText"), "X" + std::to_string(pack.amount));
    EXPECT_EQ(TextAt(packCell, "CellGroup/PriceButton/ActualPriceText"), "$" + pack.price);
    const SceneObject& packs = *shop.Require("StoreUIBaseCommodityGroup");
    // The last child of the group is not a pack but the cell that unfolds the rest of the list.
    EXPECT_EQ(TextAt(*packs.Children().back(), "CellGroup/DescriptionText"), "Show more");
}

// An id without a row gives a fixed product id and not an empty one, so a press on such a cell
// still names something to buy.
TEST_F(PurchaseTest, ACellWithoutAProductSellsTheFixedBundle)
{
    EXPECT_EQ(GameShopPanelController::GetProductId(kBundle), Row(kBundle).product_id);
    EXPECT_EQ(GameShopPanelController::GetProductId(999), "com.Bexalt.lorimel.bundle6");
}

// No purchase starts for this id, so nothing takes the overlay down but its own time limit. It is
// still up after 50 seconds and gone by 65.
TEST_F(PurchaseTest, AnUnknownTableIdLeavesTheWaitingOverlayToItsTimeOut)
{
    IAPSubSystem::Instance().PurchaseProduct(999);
    RunSeconds(50);
    EXPECT_TRUE(Global::IsUIWaiting());
    RunSeconds(15);
    EXPECT_FALSE(Global::IsUIWaiting());
}

// Needs no game, only the static fields of IAPUtils. Since those outlive the test, the Restorer
// keeps their values first and puts them back when it goes out of scope.
TEST(IAPUtils, TheFirstProductFixesTheCurrency)
{
    Restorer restore;
    restore.Keep(IAPUtils::DeviceCurrencyCode);
    restore.Keep(IAPUtils::DeviceCurrencySymbol);
    // Makes the next call count as the first one, whatever ran earlier in the same process.
    restore.Set(IAPUtils::Has_Inited, false);
    IAPUtils::LearnCurrency({.localizedPriceString = "120.00 ¥", .localizedPrice = 120, .isoCurrencyCode = "JPY"});
    IAPUtils::LearnCurrency({.localizedPriceString = "$0.99", .localizedPrice = 0.99, .isoCurrencyCode = "USD"});
    // The yen of the first product stay, though dollars came second. The amount is 20 at a rate of
    // 97.474, or 1,949.48, so the rate is not worked out from the product's price of 120. The
    // symbol goes in front, although the store's text had it behind.
    EXPECT_EQ(IAPUtils::GetLocalizedPriceString(20), "¥1,949.48");
    // A currency code without a known rate leaves the price unconverted, so 1 stays 1.
    IAPUtils::DeviceCurrencyCode = "XXX";
    EXPECT_EQ(IAPUtils::GetLocalizedPrice(1), 1);
}

} // namespace
} // namespace lorimel
