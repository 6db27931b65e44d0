#pragma once

#include <map>
#include <string>

namespace lorimel {

struct StoreProductMetadata;

/// The currency of the player's store, and rough prices in it.
class IAPUtils {
public:
    /// The first product that is shown here fixes the currency for the run.
    static void LearnCurrency(const StoreProductMetadata& metadata);

    /// Units of each currency for a US dollar, by ISO code.
    static const std::map<std::string, double>& ExchangeRateTable();

    /// Dollars stay as they are for a currency without a rate.
    static double GetLocalizedPrice(double dollars);
    static std::string GetLocalizedPriceString(double dollars);

    static inline std::string DeviceCurrencyCode = "USD";
    static inline std::string DeviceCurrencySymbol = "US$";
    static inline bool Has_Inited = false;
};

} // namespace lorimel
