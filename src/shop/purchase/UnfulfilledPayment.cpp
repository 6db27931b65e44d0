/*
 * Turns the payment records into JSON text and back, and fills them in from the purchases that the
 * store reports as owned. The text is one object keyed by product id, and its field names must be
 * the same in PaymentsToText and ParsePayments.
 */
#include "shop/purchase/UnfulfilledPayment.h"

#include "engine/core/Json.h"

#include <stdexcept>

namespace lorimel {

std::string PaymentsToText(const UnfulfilledPayments& payments)
{
    Json all = Json::object();
    for (const auto& [productId, payment] : payments) {
        all[productId] = {{"PaymentId", payment.PaymentId},
                          {"ProductId", payment.ProductId},
                          {"TransactionId", payment.TransactionId},
                          {"Status", static_cast<int>(payment.Status)},
                          {"Receipt", payment.Receipt}};
    }
    return ToText(all);
}

UnfulfilledPayments ParsePayments(const std::string& text)
{
    UnfulfilledPayments payments;
    const Json all = ParseJson(text);
    for (const auto& [productId, fields] : all.items()) {
        // A missing field becomes empty text, and a missing status becomes 0, which is PREPARED.
        payments[productId] = {fields.value("PaymentId", ""), fields.value("ProductId", ""),
                               fields.value("TransactionId", ""), PaymentStatus{fields.value("Status", 0)},
                               fields.value("Receipt", "")};
    }
    return payments;
}

void MergeOwnedPurchases(UnfulfilledPayments& payments, const std::string& ownedPurchases)
{
    const Json purchases = ParseJson(ownedPurchases);
    if (!purchases.is_array())
        throw std::runtime_error("The owned purchases are not a list");
    for (const Json& purchase : purchases) {
        // Each entry carries its order as JSON text inside the "json" field, so it has to be
        // parsed a second time.
        const Json order = ParseJson(purchase.at("json").get<std::string>());
        const auto orderId = order.at("orderId").get<std::string>();
        const auto productId = order.at("productId").get<std::string>();

        // A product without a record gets a new one, PREPARED and with no PaymentId. One already
        // there keeps its PaymentId and Status, and only the product, transaction and receipt are
        // written over. If a product is listed twice, the later entry wins.
        UnfulfilledPayment& payment = payments[productId];
        payment.ProductId = productId;
        payment.TransactionId = orderId;
        // The payload is the whole entry as text, not just the order within it.
        payment.Receipt =
            ToText(Json{{"Store", "GooglePlay"}, {"TransactionID", orderId}, {"Payload", ToText(purchase)}});
    }
}

} // namespace lorimel
