#pragma once

#include "engine/assets/Bytes.h"

namespace lorimel {

/// One asset as it is stored. The views point into the bundle's bytes.
struct BundleEntry {
    std::string_view path;
    std::string_view kind;
    std::string_view bytes;
    /// The paths behind the short names by which it refers to other assets, as `AssetLinks` writes them.
    std::string_view links;
    /// The CRC-32 of the bytes; it tells whether two copies of an asset are the same.
    std::uint32_t checksum = 0;
};

/// The container format: a signature, a checksum of everything after it, the bundle's name, and its entries.
struct BundleFile {
    /// The result points into `bytes`. Throws AssetError when they were cut short or altered.
    static BundleFile Parse(std::string_view bytes);
    /// The name that the bundle gives itself, read without the rest. Throws AssetError when it is no bundle.
    static std::string_view NameOf(std::string_view bytes);

    /// Works out the entries' checksums itself.
    std::string Serialize() const;

    std::string_view name;
    std::vector<BundleEntry> entries;
};

std::uint32_t Crc32(std::string_view bytes);

} // namespace lorimel
