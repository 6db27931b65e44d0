/// The most the game takes from a peer. Every number that a server, a file host or the socket channel sends and that
/// sizes memory, disk or time on this side (announced lengths, counts, timings, retry hints) is held to one of these,
/// so that the bounds can be read and changed in one place.
#pragma once

#include <cstddef>
#include <cstdint>

namespace lorimel::peer_limits {

/// The server's manifest, as it arrives, whether or not its length is announced.
inline constexpr std::size_t kMaxManifestBytes = std::size_t{2} << 20;
/// Bundles listed in one manifest, over all its groups; those past it are left out.
inline constexpr std::size_t kMaxManifestBundles = 4096;
/// A bundle's name in a manifest, or one that it depends on, in bytes.
inline constexpr std::size_t kMaxBundleNameBytes = 255;
/// Bundles that one bundle of a manifest depends on.
inline constexpr std::size_t kMaxBundleDependencies = 128;
/// A manifest's version, which names a folder on the resource server, in bytes.
inline constexpr std::size_t kMaxManifestVersionBytes = 64;
/// A bundle file, as the manifest or a file host gives its size; nothing longer is written to the download folder.
inline constexpr std::int64_t kMaxBundleBytes = std::int64_t{64} << 20;
/// A file fetched by its address into the file caches.
inline constexpr std::size_t kMaxFetchedFileBytes = std::size_t{32} << 20;
/// How long a fetched file may be taken as fresh without asking again, whatever its host says.
inline constexpr std::int64_t kMaxFreshSeconds = std::int64_t{7} * 24 * 60 * 60;

} // namespace lorimel::peer_limits
