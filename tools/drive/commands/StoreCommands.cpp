#include "drive/commands/Command.h"

#include "ads/SDK.h"
#include "engine/core/Json.h"
#include "engine/object/Scene.h"
#include "engine/ui/widgets/Button.h"
#include "platform/NativeServices.h"
#include "platform/SimulatedDialog.h"
#include "platform/store/TestStore.h"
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

} // namespace

std::vector<Command> StoreCommands()
{
    return {
        {"store CONDUCT", "how the test store behaves from now on: honest, declining or false-receipts", SetConduct},
        {"expect-payment STAGE", "prepared, charged, sent, verified, delivered, refused or closed", ExpectPayment},
        {"pay-until STAGE", "accepts the store's payment sheet, and stops in the frame that reaches the stage",
         PayUntil},
        {"buy-unattended PRODUCT", "starts a purchase whose result nobody hears", BuyUnattended},
    };
}

} // namespace lorimel::drive
