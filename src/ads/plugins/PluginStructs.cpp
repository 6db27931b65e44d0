/*
 * Converts products to and from a flat list of texts, five for each. `Decode` and `Encode` have to
 * agree on the order, which differs from the order of the struct's fields.
 */
#include "ads/plugins/PluginStructs.h"

#include "engine/core/Strings.h"

namespace lorimel::PluginStructs {
namespace {

constexpr std::size_t kTextsPerProduct = 5;

} // namespace

std::optional<ProductInfo> ProductInfo::Decode(std::span<const std::string> texts, std::size_t startIndex)
{
    // Checked before `subspan`, which requires a start within the list.
    if (texts.size() < startIndex + kTextsPerProduct)
        return std::nullopt;
    const auto fields = texts.subspan(startIndex);
    return ProductInfo{.productId = fields[0],
                       .description = fields[3],
                       .title = fields[4],
                       .productType = ParseNumber<int>(fields[1]).value_or(Constants::kProductTypeUnknown),
                       .price = ParseNumber<int>(fields[2]).value_or(0)};
}

std::vector<ProductInfo> ProductInfo::DecodeMany(std::span<const std::string> texts, std::size_t startIndex)
{
    std::vector<ProductInfo> products;
    // Stops at the first incomplete product: twelve texts from index 0 give products at 0 and 5,
    // and the last two texts are dropped.
    for (std::size_t at = startIndex; const auto product = Decode(texts, at); at += kTextsPerProduct)
        products.push_back(*product);
    return products;
}

std::vector<std::string> ProductInfo::Encode() const
{
    return {productId, std::to_string(productType), std::to_string(price), description, title};
}

} // namespace lorimel::PluginStructs
