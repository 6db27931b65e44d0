#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lorimel {

class AssetBundle;

/// Deciphers and opens a bundle of the download folder. Null for a missing one. A damaged one is logged, and replaced
/// by the packaged copy where the game ships one.
std::shared_ptr<AssetBundle> OpenDownloadedBundle(const std::string& name);

/// Opens anew a bundle whose file was damaged or replaced since it was opened, as `OpenDownloadedBundle` mends one at a
/// start: the packaged copy where the game ships one; otherwise it is set aside, and null.
std::shared_ptr<AssetBundle> ReopenChangedBundle(const std::string& name, std::string_view why);

/// Takes up the digests of the bundles opened since, which are taken on another thread, and mends each whose file is
/// not the one that the local manifest lists, as a damaged one is mended where it is opened. On the main thread, once a
/// frame. Gives the names of those mended: what is open of them is to be let go, and opened anew when next asked for.
std::vector<std::string> MendBundlesUnlikeListed();

/// Makes the packaged bundles loadable at once, for tools and tests that skip the loading screen. They are linked into
/// the download folder without a manifest, so a proper start on the same folder replaces them.
void LinkPackagedBundles();

} // namespace lorimel
