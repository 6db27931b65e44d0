/// The ids of the store products that the shop's table lists, for the built-in server to sell.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace lorimel::ShopProducts {

/// Reads them from the tables' bundle of `folder`, a folder of bundles as the game packs them, deciphered with `key`.
/// None where the folder holds no such bundle, or one that cannot be read.
std::vector<std::string> In(const std::filesystem::path& folder, const std::string& key);

} // namespace lorimel::ShopProducts
