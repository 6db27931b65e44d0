#include "drive/Campaign.h"
#include "drive/Trail.h"
#include "drive/commands/Command.h"

#include "ads/SDK.h"
#include "engine/core/Json.h"
#include "engine/host/Application.h"
#include "engine/object/Scene.h"
#include "engine/ui/widgets/Button.h"
#include "platform/NativeServices.h"
#include "platform/SimulatedDialog.h"
#include "platform/store/TestStore.h"
#include "protocol/payment.pb.h"
#include "sdk/online/api/APIManager.h"
#include "server/Database.h"
#include "shop/purchase/IAPManager.h"

#include <map>

namespace lorimel::drive {
namespace {

IAPManager& Purchases()
{
    return *SDK::GetInstance().iapManager;
}

/// How far the one open purchase has come.
std::string Stage()
{
    const bool charged = !ParseJson(NativeServices::OwnedPurchases()).empty();
    if (Purchases().Payments().empty())
        return "closed";
    const auto& [productId, payment] = *Purchases().Payments().begin();
    switch (payment.Status) {
    case PaymentStatus::PREPARED:
        return charged ? "charged" : "prepared";
    case PaymentStatus::BEFORE_VERIFIED:
        return "sent";
    case PaymentStatus::VERIFIED:
        return Purchases().IsDelivered(productId) ? "delivered" : "verified";
    default:
        return "refused";
    }
}

void ExpectPayment(Driver& driver, const Arguments& arguments)
{
    driver.Insist([&] { return Stage() == arguments.Text(0) ? "" : "it is " + Stage(); });
}

/// The button is pressed directly, since a tap lasts long enough to miss a stage.
void PayUntil(Driver& driver, const Arguments& arguments)
{
    driver.Insist([] { return SimulatedDialog::IsAnyOpen() ? "" : "the store shows no payment sheet"; });
    Scene::FindComponent<SimulatedDialog>()->Content().Require<Button>("Panel/BuyButton")->onClick.Raise();
    ExpectPayment(driver, arguments);
}

void BuyUnattended(Driver&, const Arguments& arguments)
{
    Purchases().PurchaseProduct(arguments.Text(0), {});
}

void SetConduct(Driver&, const Arguments& arguments)
{
    using enum TestStore::Conduct;
    const std::map<std::string, TestStore::Conduct> conducts{
        {"honest", Honest}, {"declining", Declining}, {"false-receipts", FalseReceipts}};
    if (!conducts.contains(arguments.Text(0)))
        throw Failure("the choices are honest, declining and false-receipts");
    TestStore::Instance().SetConduct(conducts.at(arguments.Text(0)));
}

/// What a player who buys now and then pays for.
constexpr char kCoinPack[] = "com.Bexalt.lorimel.coins1";

bool CanBuy()
{
    return Purchases().IsInitialized() && APIManager::Instance().HasLogin() && Purchases().Payments().empty() &&
           !SimulatedDialog::IsAnyOpen();
}

/// Plays by taps from wherever the game stands, and now and then buys coins from wherever that is.
void PlayAndBuy(Driver& driver, const Arguments& arguments)
{
    constexpr float kLongestStretch = 20;
    constexpr float kSheetPatience = 5;
    const std::int64_t until = driver.GetClock().UtcMillis() + static_cast<std::int64_t>(arguments.Number(0) * 1000);
    Campaign campaign{driver};
    while (driver.GetClock().UtcMillis() < until) {
        campaign.PlayFor(driver.Chance().Range(1.0f, kLongestStretch));
        if (!CanBuy() || driver.Chance().Range(0, 2) == 0)
            continue;
        Purchases().PurchaseProduct(kCoinPack, {});
        for (float waited = 0; waited < kSheetPatience && !SimulatedDialog::IsAnyOpen();
             waited += Driver::kFrameSeconds)
            driver.Step();
        if (const Handle<SimulatedDialog> sheet = Scene::FindComponent<SimulatedDialog>())
            sheet->Content().Require<Button>("Panel/BuyButton")->onClick.Raise();
    }
}

/// Why the purchases of a trail are not yet all delivered; empty once they are. The server's record of a payment says
/// it is fulfilled only after the game has written the goods into its save, and it takes each charge once.
std::string UndeliveredPurchase(const std::set<std::string>& orders)
{
    constexpr std::int64_t kFulfilled = proto::Payment::FULFILLED;
    if (!ParseJson(NativeServices::OwnedPurchases()).empty())
        return "the store still holds unconfirmed purchases";
    server::Database payments{Application::DataFolder() / "server" / "server.db"};
    for (const std::string& order : orders) {
        server::Rows row = payments.Query("SELECT status FROM payments WHERE transaction_id = ?", order);
        if (!row.Next())
            return "the store charged " + order + ", but the server never heard of it";
        if (row.Number(0) != kFulfilled)
            return "the store charged " + order + ", but its payment is not fulfilled";
    }
    return "";
}

/// Plays on, as a player would who collects what the game hands out, until every purchase that the store charged in
/// the runs of a trail has been delivered.
void ExpectPaidDelivered(Driver& driver, const Arguments& arguments)
{
    constexpr float kMostSeconds = 600;
    constexpr float kStretch = 5;
    const std::set<std::string> orders = Trail::Orders(arguments.Text(0));
    Campaign campaign{driver};
    std::string objection = UndeliveredPurchase(orders);
    for (float played = 0; !objection.empty(); played += kStretch) {
        if (played > kMostSeconds)
            throw Failure(objection);
        campaign.PlayFor(kStretch);
        objection = UndeliveredPurchase(orders);
    }
    fmt::print("{} purchases charged, each delivered\n", orders.size());
}

/// Waits a few seconds, no longer, for every payment that the server holds to be fulfilled.
void ExpectServerFulfilled(Driver& driver, const Arguments&)
{
    constexpr float kSeconds = 5;
    driver.Insist(
        [] {
            server::Database payments{Application::DataFolder() / "server" / "server.db"};
            server::Rows row = payments.Query("SELECT count(*), count(*) FILTER (WHERE status = ?) FROM payments",
                                              std::int64_t{proto::Payment::FULFILLED});
            row.Next();
            if (row.Number(0) == 0)
                return std::string{"the server holds no payment"};
            const std::int64_t waiting = row.Number(0) - row.Number(1);
            return waiting == 0 ? std::string{} : fmt::format("{} payments are not fulfilled", waiting);
        },
        kSeconds);
}

} // namespace

std::vector<Command> StoreCommands()
{
    return {
        {"store CONDUCT", "how the test store behaves from now on: honest, declining or false-receipts", SetConduct},
        {"expect-payment STAGE", "prepared, charged, sent, verified, delivered, refused or closed", ExpectPayment},
        {"pay-until STAGE", "accepts the store's payment sheet, and stops in the frame that reaches the stage",
         PayUntil},
        {"buy-unattended PRODUCT", "starts a purchase whose result nobody hears", BuyUnattended},
        {"play-and-buy SECONDS", "plays by taps from wherever the game stands, and buys coins now and then",
         PlayAndBuy},
        {"expect-server-fulfilled", "within seconds, the server holds every payment as fulfilled",
         ExpectServerFulfilled},
        {"expect-paid-delivered TRAIL", "plays on until every purchase charged in the runs of that trail is delivered",
         ExpectPaidDelivered},
    };
}

} // namespace lorimel::drive
