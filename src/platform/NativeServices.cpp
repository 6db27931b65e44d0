/*
 * Answers platform questions with fixed values, log lines and the test store's purchase file.
 * OwnedPurchases does the most: it reads that file through IsLedger and turns the accepted list
 * back into text.
 */
#include "platform/NativeServices.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/UsableFile.h"
#include "engine/host/DataFolderEntries.h"

namespace lorimel::NativeServices {

namespace {

constexpr int kVersionCode = 1;
constexpr int kApiLevel = 28;

/// A list of the store's entries, each of which holds the text of its order: a record of the order and the product.
bool IsLedger(const Json& ledger, std::string& why)
{
    if (!ledger.is_array()) {
        why = "no list of purchases";
        return false;
    }
    for (const Json& entry : ledger) {
        const auto order = entry.is_object() ? entry.find("json") : entry.end();
        if (!entry.is_object() || order == entry.end() || !order->is_string()) {
            why = "an entry without its order";
            return false;
        }
        Json fields;
        try {
            // The order is JSON inside a JSON string, so it needs a parse of its own. Broken text
            // throws there, and must end as a refused list, not as an exception out of the check.
            fields = ParseJson(order->get<std::string>());
        } catch (const std::exception&) {
            why = "an order that is no JSON";
            return false;
        }
        const auto text = [&](const char* key) {
            // Type and key are checked before fields[key], which on a non-const Json would add a
            // missing key, or throw on a list.
            return fields.is_object() && fields.contains(key) && fields[key].is_string() &&
                   !fields[key].get<std::string>().empty();
        };
        if (!text("orderId") || !text("productId")) {
            why = "an order without its id or product";
            return false;
        }
    }
    return true;
}

} // namespace

int VersionCode()
{
    return kVersionCode;
}

int ApiLevel()
{
    return kApiLevel;
}

std::filesystem::path OwnedPurchasesFile()
{
    return DataFolderEntries::PathOf("owned-purchases.json");
}

std::string OwnedPurchases()
{
    const std::optional<Json> ledger =
        ReadUsableJson(OwnedPurchasesFile(), DataFolderEntries::Named("owned-purchases.json").largest, IsLedger);
    // One bad entry refuses the whole list, and the caller then gets "[]", as if nothing were
    // owned.
    return ledger ? ToText(*ledger) : "[]";
}

bool IsAppInstalled(const std::string&)
{
    return false;
}

bool ShareInMessenger(const std::string& linkUrl)
{
    Log::Info("There is no messenger to share {} with", linkUrl);
    return false;
}

void CallActivity(const std::string& methodName, const std::vector<std::string>& arguments)
{
    Log::Info("A phone's activity would now run {}({})", methodName, fmt::join(arguments, ", "));
}

} // namespace lorimel::NativeServices
