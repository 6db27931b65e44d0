#pragma once

#include <string>
#include <string_view>

/// Authors refer to assets by short name. The packer finds each one's path and stores these links beside the asset.
namespace lorimel::AssetLinks {

void Add(std::string& links, std::string_view kind, std::string_view name, std::string_view path);

/// The path behind a name; a name without a link is a path already.
std::string_view Follow(std::string_view links, std::string_view kind, std::string_view name);

} // namespace lorimel::AssetLinks
