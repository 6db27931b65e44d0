#include "app/ShopProducts.h"

#include "engine/assets/AssetPath.h"
#include "engine/assets/BundleFile.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "gamedata/tables/ShopTables.h"
#include "sdk/core/TableLoader.h"
#include "sdk/core/crypto/Aes.h"
#include "sdk/online/bundles/FilePathTools.h"

#include <nlohmann/json.hpp>

namespace lorimel::ShopProducts {
namespace {

constexpr char kTablesBundle[] = "configs.ab";
/// Far more than the tables take; what is longer is no bundle of ours.
constexpr std::uintmax_t kLargestBundle = std::uintmax_t{64} << 20;

/// The packed table is an array of rows, each an object of its fields. Read apart from the game's tables, which
/// belong to the main thread, since the server starts on a thread of its own.
void AddProducts(std::string_view table, std::vector<std::string>& products)
{
    for (const nlohmann::json& row : nlohmann::json::parse(table)) {
        const auto product = row.find("product_id");
        if (product != row.end() && product->is_string() && !product->get_ref<const std::string&>().empty())
            products.push_back(product->get<std::string>());
    }
}

} // namespace

std::vector<std::string> In(const std::filesystem::path& folder, const std::string& key)
{
    const std::filesystem::path file = folder / FilePathTools::kTargetName / kTablesBundle;
    const std::optional<std::string> sealed = ReadFile(file, kLargestBundle);
    if (!sealed)
        return {};
    std::vector<std::string> products;
    try {
        const std::string plain = Aes::Decrypt(Aes::Mode::Ecb, key, {}, *sealed);
        const std::string table = TableLoader::TableName(typeid(TableShop));
        for (const BundleEntry& entry : BundleFile::Parse(plain).entries) {
            if (entry.kind == kTextKind && AssetPath::Name(entry.path) == table)
                AddProducts(entry.bytes, products);
        }
    } catch (const std::exception& error) {
        Log::Error("The shop's products cannot be read from {} ({}): the server sells none", file.string(),
                   error.what());
        return {};
    }
    return products;
}

} // namespace lorimel::ShopProducts
