#pragma once

#include "drive/Harms.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lorimel::drive {

/// Whether the harm keeps a bundle of the download folder, or its local manifest, whole and well formed, and makes it
/// say something else than what the folder holds: another bundle, an older one, one short of an asset, or a manifest
/// that lies about them.
bool IsOfTheDownloads(Harm harm);

/// The parts of a bundle or of the local manifest at `path` that such a harm can spoil: the bundles it is done to, by
/// their names in the download folder, and for a mismatch a field of one as "NAME>FIELD"; a group for one named twice;
/// "" for a manifest as a whole. Empty where the harm finds nothing to spoil.
std::vector<std::string> DownloadPartsOf(Harm harm, const std::filesystem::path& path);

/// Spoils that part, leaving every file a whole bundle or a valid manifest.
void InflictOnDownload(Harm harm, const std::filesystem::path& path, const std::string& part);

/// The JSON of an asset spelt anew, or none where the spelling finds nothing in it to change.
using Respelling = std::function<std::optional<std::string>(const std::string& json)>;

/// The bundles that the download harms are done to, of the folder that holds the bundle at `path`, that hold an asset
/// whose JSON `respell` changes.
std::vector<std::string> RespeltBundlesOf(const std::filesystem::path& path, const Respelling& respell);

/// Spells anew each asset of the bundle `part` that `respell` changes, and gives the manifest the bundle's new digest
/// and size, so that the bundle is taken as whole and says what the new spelling says.
void RespellBundle(const std::filesystem::path& path, const std::string& part, const Respelling& respell);

} // namespace lorimel::drive
