/// Store purchases. No real store stands behind them, so every payment is marked as a test.
#include "protocol/payment.pb.h"
#include "server/PlayerShare.h"
#include "server/Sessions.h"
#include "server/services/Services.h"

#include <nlohmann/json.hpp>

#include <chrono>

namespace lorimel::server {
namespace {

using proto::Payment;

// The conditions of a player's share of payments, with FULFILLED written as its number.
static_assert(Payment::FULFILLED == 2);
/// Prepared or paid, and not yet delivered.
constexpr char kOpen[] = "status != 2";
/// Closed without a receipt, having delivered nothing. The `+` keeps SQLite off the transactions' index, where every
/// player's payments without a receipt are one key, and on the player's own.
constexpr char kClosedUnpaid[] = "status = 2 AND +transaction_id IS NULL";

constexpr std::int64_t kDayMillis = std::chrono::milliseconds{std::chrono::days{1}}.count();

constexpr char kSelect[] = "SELECT id, product, transaction_id, status, device FROM payments WHERE player = ? AND ";

Payment Read(const Call& call, const Rows& row)
{
    Payment payment;
    payment.set_payment_id(row.Text(0));
    payment.set_product_id(row.Text(1));
    payment.set_transaction_id(row.Text(2));
    payment.set_status(static_cast<Payment::PaymentStatus>(row.Number(3)));
    payment.set_device_id(row.Text(4));
    payment.set_player_id(call.player);
    payment.set_platform(proto::PLATFORM_GOOGLE);
    payment.set_is_test(true);
    return payment;
}

/// The caller's own payments that meet an SQL condition, oldest first.
template <class... Values>
Rows Select(Call& call, const char* condition, const Values&... values)
{
    return call.database.Query(kSelect + std::string{condition} + " ORDER BY rowid", call.player, values...);
}

Payment Find(Call& call, const std::string& id)
{
    Rows rows = Select(call, "id = ?", id);
    if (!rows.Next())
        throw Refusal{ErrorCode::PaymentNotExistsError, "no such payment"};
    return Read(call, rows);
}

/// A receipt is {"Store": ..., "TransactionID": ..., "Payload": ...}, whose payload is the text of a JSON object
/// with the "productId" that was bought.
bool Proves(const std::string& receipt, const std::string& transactionId, const std::string& productId)
{
    try {
        const auto fields = nlohmann::json::parse(receipt);
        const auto payload = nlohmann::json::parse(fields.at("Payload").get<std::string>());
        return !transactionId.empty() && fields.at("TransactionID") == transactionId &&
               payload.at("productId") == productId;
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

/// Each payment is kept, so one player may begin only so many a day. Refused before the store is asked, so that
/// nobody pays for a purchase that the server cannot keep.
void RequireRoomToday(Call& call)
{
    const std::string today = "created > " + std::to_string(call.now - kDayMillis);
    if (CountOwn(call, "payments", today) >= call.options.limits.paymentsPerDay)
        throw Refusal{ErrorCode::ParameterError, "too many purchases today"};
}

void Prepare(Call& call, const proto::CPreparePayment& request, proto::SPreparePayment& reply)
{
    const std::string& product = request.product_id();
    if (product.empty())
        throw Refusal{ErrorCode::ParameterError, "no product"};
    // Only what the shop sells can be bought, and so only its ids are kept.
    if (!call.products.contains(product))
        throw Refusal{ErrorCode::HomeShopNoProductError, "the shop sells no such product"};

    // A cancelled purchase leaves its payment open. It is used again, since the game keeps one payment a product.
    Rows open = Select(call, "product = ? AND device = ? AND status = ?", product, call.device, Payment::PREPARED);
    if (open.Next()) {
        *reply.mutable_payment() = Read(call, open);
        return;
    }
    if (CountOwn(call, "payments", kOpen) >= call.options.limits.openPaymentsPerPlayer)
        throw Refusal{ErrorCode::ParameterError, "too many purchases are open"};
    RequireRoomToday(call);
    const std::string id = RandomToken();
    call.database.Run("INSERT INTO payments (id, player, device, product, status, created) VALUES (?, ?, ?, ?, ?, ?)",
                      id, call.player, call.device, product, Payment::PREPARED, call.now);
    *reply.mutable_payment() = Find(call, id);
}

void Verify(Call& call, const proto::CVerifyPayment& request, proto::SVerifyPayment& reply)
{
    const std::string& transaction = request.transaction_id();
    const Payment before = Find(call, request.payment_id());
    if (before.status() == Payment::FULFILLED)
        throw Refusal{ErrorCode::PaymentAlreadyFulfilledError, "the payment is closed"};
    if (!Proves(request.receipt(), transaction, before.product_id()))
        throw Refusal{ErrorCode::PaymentVerifyError, "the receipt is not valid"};

    // The same proof again means that the first answer was lost.
    const bool repeated = before.transaction_id() == transaction;
    if (!repeated) {
        const bool spent = call.database.Query("SELECT 1 FROM payments WHERE transaction_id = ?", transaction).Next();
        if (spent || before.status() == Payment::VERIFIED)
            throw Refusal{ErrorCode::PaymentVerifyError, "the receipt belongs to another payment"};
        call.database.Run("UPDATE payments SET transaction_id = ?, status = ? WHERE id = ?", transaction,
                          Payment::VERIFIED, before.payment_id());
    }
    *reply.mutable_payment() = Find(call, before.payment_id());
    reply.mutable_payment()->set_is_duplicate(repeated);
}

/// Also closes a payment whose verification failed, and may be repeated.
void Fulfil(Call& call, const proto::CFulfillPayment& request, proto::SFulfillPayment& reply)
{
    call.database.Run("UPDATE payments SET status = ? WHERE id = ? AND player = ?", Payment::FULFILLED,
                      request.payment_id(), call.player);
    *reply.mutable_payment() = Find(call, request.payment_id());
    KeepNewest(call, "payments", kClosedUnpaid, call.options.limits.closedUnpaidPaymentsPerPlayer);
}

void ListUnfulfilled(Call& call, const proto::CListUnfulfilledPayments&, proto::SListUnfulfilledPayments& reply)
{
    // The game adopts the id listed for a product, so it must not be shown what another device is buying.
    for (Rows rows = Select(call, "device = ? AND status != ?", call.device, Payment::FULFILLED); rows.Next();)
        *reply.add_payments() = Read(call, rows);
}

/// Puts back the column of when each payment began into a table made without it.
void MendPayments(Database& database)
{
    for (Rows rows = database.Query("PRAGMA table_info(payments)"); rows.Next();) {
        if (rows.Text(1) == "created")
            return;
    }
    database.Script("ALTER TABLE payments ADD COLUMN created INTEGER");
}

} // namespace

void ServePayments(Api& api)
{
    api.CreateTables(R"(CREATE TABLE IF NOT EXISTS payments (
        id BLOB PRIMARY KEY, player INTEGER, device BLOB, product BLOB, transaction_id BLOB UNIQUE, status INTEGER,
        created INTEGER);
        CREATE INDEX IF NOT EXISTS payments_by_player ON payments (player);)");
    api.Serve(Prepare);
    api.Serve(Verify);
    api.Serve(Fulfil);
    api.Serve(ListUnfulfilled);
    api.MendWith(MendPayments);
    // A payment is kept as far on as it came, so that what was delivered is never delivered again.
    api.KeepOfEachKey("payments", [](const TableRow& row) {
        const std::int64_t status = Api::WholeNumberIn(row, "status").value_or(-1);
        const bool known = status >= Payment::PREPARED && status <= Payment::FULFILLED;
        return std::vector<std::int64_t>{known, known ? status : 0};
    });
}

} // namespace lorimel::server
