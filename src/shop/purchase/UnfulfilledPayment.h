/// The payments that this device has begun and the server has not yet closed.
#pragma once

#include "engine/core/OrderedMap.h"

#include <string>

namespace lorimel {

/// The numbers are stored.
enum class PaymentStatus {
    PREPARED,
    BEFORE_VERIFIED, ///< The receipt was sent, and there is no verdict yet.
    VERIFIED,
    VERIFYFAILED,
    FULFILLED, ///< Never stored: a fulfilled payment is removed.
};

struct UnfulfilledPayment {
    bool AwaitsVerdict() const { return Status == PaymentStatus::PREPARED || Status == PaymentStatus::BEFORE_VERIFIED; }

    std::string PaymentId;
    std::string ProductId;
    std::string TransactionId;
    PaymentStatus Status = PaymentStatus::PREPARED;
    std::string Receipt;
};

/// By product id.
using UnfulfilledPayments = OrderedMap<std::string, UnfulfilledPayment>;

std::string PaymentsToText(const UnfulfilledPayments& payments);
/// Throws for malformed text.
UnfulfilledPayments ParsePayments(const std::string& text);

/// Gives each purchase in the native bridge's list a record with its transaction and receipt. Throws for a malformed
/// list.
void MergeOwnedPurchases(UnfulfilledPayments& payments, const std::string& ownedPurchases);

} // namespace lorimel
