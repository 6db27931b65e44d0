/*
 * Turns prices in dollars into rough prices in the currency of the player's store. LearnCurrency
 * takes the code and the symbol from a store product, and both are static, so every caller shares
 * them. GetLocalizedPrice looks up the rate by that code, and GetLocalizedPriceString rounds its
 * result and puts the symbol in front. LearnCurrency therefore has to run before prices are
 * formatted; until then they come out in US dollars.
 */
#include "shop/purchase/IAPUtils.h"

#include "engine/core/Strings.h"
#include "platform/store/StoreProduct.h"
#include "ui/widgets/UIUtils.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

namespace lorimel {

void IAPUtils::LearnCurrency(const StoreProductMetadata& metadata)
{
    // The flag is raised and tested in one step. Later calls leave code and symbol alone, so the
    // two keep coming from the same product and prices don't change currency halfway through a
    // run.
    if (std::exchange(Has_Inited, true))
        return;
    DeviceCurrencyCode = metadata.isoCurrencyCode;
    // The symbol is what remains of the store's own price text once the number is taken out. With
    // a price of 4.99, "$4.99" leaves "$", and "4.99 USD" leaves "USD", since Trim drops the
    // space.
    DeviceCurrencySymbol =
        Trim(ReplaceAll(metadata.localizedPriceString, fmt::format("{:.2f}", metadata.localizedPrice), ""));
}

const std::map<std::string, double>& IAPUtils::ExchangeRateTable()
{
    // Built on the first call and kept until the program ends, so references and iterators into it
    // stay valid. The rates are constants in the code and follow no market, which is why the
    // results serve for display and not as the amount that the store charges. A new currency needs
    // only its ISO code and the units that one dollar buys.
    static const std::map<std::string, double> rates{{"USD", 1},
                                                     {"EUR", 0.749625187},
                                                     {"GBP", 0.639617691},
                                                     {"CAD", 1.03},
                                                     {"AUD", 1.09},
                                                     {"JPY", 97.473763118},
                                                     {"NZD", 1.24},
                                                     {"CHF", 0.92},
                                                     {"ZAR", 10.0},
                                                     {"BRL", 2.35},
                                                     {"INR", 61.7},
                                                     {"MXN", 12.9},
                                                     {"CYP", 0.44},
                                                     {"CZK", 19.3},
                                                     {"DKK", 5.59},
                                                     {"EEK", 11.7},
                                                     {"HUF", 224},
                                                     {"LTL", 2.59},
                                                     {"LVL", 0.53},
                                                     {"MTL", 0.32},
                                                     {"PLN", 3.17},
                                                     {"SEK", 6.51},
                                                     {"SIT", 180},
                                                     {"SKK", 22.6},
                                                     {"NOK", 5.91},
                                                     {"BGN", 1.47},
                                                     {"HRK", 5.65},
                                                     {"RON", 3.33},
                                                     {"RUB", 32.9},
                                                     {"TRY", 1.94},
                                                     {"CNY", 6.11},
                                                     {"HKD", 7.75},
                                                     {"IDR", 10505.397301349},
                                                     {"KRW", 1113.290854573},
                                                     {"MYR", 3.28},
                                                     {"PHP", 43.6},
                                                     {"SGD", 1.27},
                                                     {"THB", 31.3},
                                                     {"DZD", 119},
                                                     {"AED", 3.67},
                                                     {"EGP", 16.6},
                                                     {"PKR", 158},
                                                     {"PYG", 6200},
                                                     {"BOB", 6.91},
                                                     {"COP", 3300},
                                                     {"CRC", 580},
                                                     {"GEL", 2.9},
                                                     {"KZT", 385},
                                                     {"GHS", 5.4},
                                                     {"QAR", 3.64},
                                                     {"KES", 103},
                                                     {"LBP", 1510},
                                                     {"BDT", 84.5},
                                                     {"PEN", 3.35},
                                                     {"MMK", 1520},
                                                     {"MAD", 9.6},
                                                     {"NGN", 362},
                                                     {"RSD", 106},
                                                     {"SAR", 3.75},
                                                     {"LKR", 177},
                                                     {"TWD", 31.1},
                                                     {"TZS", 2300},
                                                     {"UAH", 25.8},
                                                     {"IQD", 1190},
                                                     {"ILS", 3.55},
                                                     {"JOD", 0.71},
                                                     {"VND", 23172.5},
                                                     {"CLP", 700},
                                                     {"MOP", 8.05}};
    return rates;
}

double IAPUtils::GetLocalizedPrice(double dollars)
{
    // The code must match a key exactly, in capitals as in the table. For "GBP", 4.99 dollars
    // become 4.99 * 0.639617691, about 3.1917; for "USD" the rate of 1 changes nothing. The result
    // is not rounded here.
    const auto rate = ExchangeRateTable().find(DeviceCurrencyCode);
    return rate == ExchangeRateTable().end() ? dollars : dollars * rate->second;
}

std::string IAPUtils::GetLocalizedPriceString(double dollars)
{
    // Rounding comes before the split into whole units and hundredths, so that a carry reaches the
    // whole part: 1.999 gives 200, which is 2 and 00, where splitting first could give 1 and 100.
    // The pounds above, 3.1917, become 319.
    const long long hundredths = std::llround(GetLocalizedPrice(dollars) * 100);
    // 319 is split into 3 and 19. The hundredths are padded to two digits, so 405 ends in ".05"
    // and not in ".5". Two decimals are written for every currency: 9.99 dollars in yen are 97376
    // hundredths, shown as 973 and 76.
    return fmt::format("{}{}.{:02}", DeviceCurrencySymbol, UIUtils::FormatNumber(hundredths / 100),
                       std::abs(hundredths % 100));
}

} // namespace lorimel
