#pragma once

#include <string>
#include <string_view>

/// An asset is known by a path, "folder/name", whose case does not matter. Each folder is one bundle.
namespace lorimel::AssetPath {

inline constexpr std::string_view kBundleExtension = ".ab";

/// The form in which paths are compared: lower case, with forward slashes.
std::string Key(std::string_view path);

std::string_view Folder(std::string_view path);
std::string_view Name(std::string_view path);

/// "UI/Shop/Cell" lies in "ui/shop.ab".
std::string BundleName(std::string_view path);

} // namespace lorimel::AssetPath
