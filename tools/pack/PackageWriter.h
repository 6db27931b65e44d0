#pragma once

#include "pack/PackedAsset.h"

#include <map>

namespace lorimel {
struct VersionInfo;
}

namespace lorimel::pack {

class Content;

/// Sorts the assets into bundles and writes what ships with the game:
///
///     resources.bundle          the packaged resources, the manifest and the asset settings among them
///     android/NAME.ab           the enciphered bundles
///     android/Version.1.txt     the manifest again and, under its version, a link to the bundles: with these two the
///     android/VERSION           folder also serves as a resource server's root
class PackageWriter {
public:
    /// Reports folders that disagree about a bundle's group.
    explicit PackageWriter(Content& content);

    /// Leaves unchanged files alone, and removes bundles that are no more.
    void Write(const std::filesystem::path& folder) const;

private:
    struct PlannedBundle {
        std::string name;
        std::string group;
        std::vector<const PackedAsset*> assets;
        std::set<std::string> dependencies;
    };

    void Plan(const PackedAsset& asset, Content& content);
    void Package(const PackedAsset& asset);
    VersionInfo WriteBundles(const std::filesystem::path& folder) const;
    void RemoveLeftovers(const std::filesystem::path& folder) const;

    std::map<std::string, PlannedBundle> bundles_;
    std::set<const PackedAsset*> packaged_;
};

} // namespace lorimel::pack
