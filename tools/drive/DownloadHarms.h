#pragma once

#include "drive/Harms.h"

#include <filesystem>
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

} // namespace lorimel::drive
