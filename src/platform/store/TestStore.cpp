/*
 * Sells products through a payment sheet and keeps each unconfirmed purchase in a JSON ledger on
 * disk. InitiatePurchase leads to ShowSheet, then to Charge, which writes the entry, and to
 * Announce, which builds the receipt from that entry and hands it to the listener. Only
 * ConfirmPendingPurchase removes an entry, so Initialize can announce what an earlier run left
 * over. Initialize must come first: it sets the listener and, in a later answer, the products. The
 * ledger is read afresh at each step, not cached.
 */
#include "platform/store/TestStore.h"

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/RunSingletons.h"
#include "platform/AnswerLater.h"
#include "platform/NativeServices.h"
#include "platform/SimulatedDialog.h"

#include <algorithm>
#include <random>

namespace lorimel {
namespace {

/// The unconfirmed purchases. "json" is the text of an entry's order, and the whole entry is a receipt's payload.
Json ReadLedger()
{
    // Exceptions are off, so broken text gives a discarded value, which is no array and so counts
    // as an empty ledger.
    Json ledger = Json::parse(NativeServices::OwnedPurchases(), nullptr, false);
    return ledger.is_array() ? ledger : Json::array();
}

bool WriteLedger(const Json& ledger)
{
    return WriteFile(NativeServices::OwnedPurchasesFile(), ToText(ledger));
}

Json OrderOf(const Json& entry)
{
    return ParseJson(entry.at("json").get<std::string>());
}

Json::iterator FindEntry(Json& ledger, const std::string& productId)
{
    // Matches the id inside the order, not the entry's own productId, which Charge leaves empty
    // under FalseReceipts.
    return std::find_if(ledger.begin(), ledger.end(),
                        [&](const Json& entry) { return OrderOf(entry).at("productId") == productId; });
}

/// Not from the game's generators: a seeded run must not repeat an earlier run's order.
std::string NewOrderId()
{
    std::random_device device;
    return fmt::format("TEST.{:08x}-{:08x}-{:08x}", device(), device(), device());
}

} // namespace

IStore& IStore::Default()
{
    return TestStore::Instance();
}

TestStore& TestStore::Instance()
{
    return RunSingleton<TestStore>::Instance();
}

void TestStore::Withdraw(const std::string& productId)
{
    if (const auto product = std::ranges::find(products_, productId, &StoreProduct::id); product != products_.end())
        product->availableToPurchase = false;
}

void TestStore::Initialize(IStoreListener& listener, std::vector<ProductDefinition> products)
{
    listener_ = &listener;
    AnswerLater([this, products = std::move(products)] {
        if (conduct_ == Conduct::Unavailable) {
            listener_->OnInitializeFailed();
            return;
        }
        // A repeated Initialize starts the list over, which also puts withdrawn products back on
        // sale.
        products_.clear();
        // The title doubles as the description, and a price of 0.5 reads $0.50.
        for (const auto& [id, title, dollars] : products)
            products_.push_back(
                {id, true, StoreProductMetadata{title, title, fmt::format("${:.2f}", dollars), dollars, "USD"}});
        // Comes before the announcements, so the listener has its store by the time
        // ProcessPurchase is called.
        listener_->OnInitialized(*this);
        for (const ProductDefinition& product : products)
            Announce(product.id);
    });
}

std::optional<StoreProduct> TestStore::WithID(const std::string& productId) const
{
    const auto product = std::ranges::find(products_, productId, &StoreProduct::id);
    return product == products_.end() ? std::nullopt : std::optional{*product};
}

void TestStore::InitiatePurchase(const std::string& productId)
{
    // An unknown id yields a bare product whose availableToPurchase is false, so it fails as
    // ProductUnavailable.
    const StoreProduct product = WithID(productId).value_or(StoreProduct{productId});
    Json ledger = ReadLedger();
    if (!product.availableToPurchase)
        Fail(product, StoreFailureReason::ProductUnavailable);
    else if (FindEntry(ledger, productId) != ledger.end())
        Fail(product, StoreFailureReason::DuplicateTransaction);
    else
        ShowSheet(product);
}

void TestStore::ConfirmPendingPurchase(const std::string& productId)
{
    Json ledger = ReadLedger();
    const auto entry = FindEntry(ledger, productId);
    if (entry == ledger.end())
        return;
    ledger.erase(entry);
    if (!WriteLedger(ledger))
        Log::Warning("The test store could not consume {}", productId);
}

void TestStore::ShowSheet(const StoreProduct& product)
{
    const auto cancel = [this, product] { listener_->OnPurchaseFailed(product, StoreFailureReason::UserCancelled); };
    const Handle<SimulatedDialog> sheet = SimulatedDialog::Show("TestStore");
    // Metadata is present here: only an available product gets this far, and Initialize gives each
    // of those its metadata.
    sheet->SetText("Panel/Order/Title", product.metadata->localizedTitle);
    sheet->SetText("Panel/Order/Price", product.metadata->localizedPriceString);
    sheet->OnAnswer("Panel/BuyButton", [this, product] { Charge(product); });
    sheet->OnAnswer("Panel/CancelButton", cancel);
    sheet->OnBack(cancel);
}

void TestStore::Charge(const StoreProduct& product)
{
    const Json order{{"orderId", NewOrderId()}, {"productId", product.id}};
    Json ledger = ReadLedger();
    ledger.push_back(
        Json{{"json", ToText(order)}, {"productId", conduct_ == Conduct::FalseReceipts ? "" : product.id}});
    // Declining is tested first, so a refused payment never reaches the ledger file. A ledger that
    // cannot be written is reported as a declined payment too.
    if (conduct_ == Conduct::Declining || !WriteLedger(ledger))
        Fail(product, StoreFailureReason::PaymentDeclined);
    else
        AnswerLater([this, id = product.id] { Announce(id); });
}

void TestStore::Fail(const StoreProduct& product, StoreFailureReason reason) const
{
    AnswerLater([this, product, reason] { listener_->OnPurchaseFailed(product, reason); });
}

void TestStore::Announce(const std::string& productId)
{
    Json ledger = ReadLedger();
    const auto entry = FindEntry(ledger, productId);
    const auto product = std::ranges::find(products_, productId, &StoreProduct::id);
    if (entry == ledger.end() || product == products_.end())
        return;
    product->transactionID = OrderOf(*entry).at("orderId").get<std::string>();
    product->receipt =
        ToText(Json{{"Store", "TestStore"}, {"TransactionID", product->transactionID}, {"Payload", ToText(*entry)}});
    // On Pending the entry stays in the ledger and blocks another purchase of the product until
    // the listener confirms it.
    if (listener_->ProcessPurchase(*product) == PurchaseProcessingResult::Complete)
        ConfirmPendingPurchase(productId);
}

} // namespace lorimel
