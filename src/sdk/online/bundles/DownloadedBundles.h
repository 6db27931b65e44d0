#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace lorimel {

class AssetBundle;

/// Deciphers and opens a bundle of the download folder. Null for a missing one. A damaged one is logged, and replaced
/// by the packaged copy where the game ships one.
std::shared_ptr<AssetBundle> OpenDownloadedBundle(const std::string& name);

/// Opens anew a bundle whose file was damaged or replaced since it was opened, as `OpenDownloadedBundle` mends one at a
/// start: the packaged copy where the game ships one; otherwise it is set aside, and null.
std::shared_ptr<AssetBundle> ReopenChangedBundle(const std::string& name, std::string_view why);

/// Makes the packaged bundles loadable at once, for tools and tests that skip the loading screen. They are linked into
/// the download folder without a manifest, so a proper start on the same folder replaces them.
void LinkPackagedBundles();

} // namespace lorimel
