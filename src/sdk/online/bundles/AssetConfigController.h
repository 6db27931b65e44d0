#pragma once

#include "engine/reflect/Describe.h"

namespace lorimel {

struct BundleState {
    /// Relative to the bundle root, without ".ab".
    std::string Path;
    /// Ships with the game, and is copied to the download folder on the first start.
    bool InInitialPacket = false;

    LORIMEL_DESCRIBE(BundleState, void, Path, InInitialPacket)
};

struct BundleGroup {
    std::vector<std::string> GetBundlePaths() const;
    /// In lower case.
    std::vector<std::string> GetInInitialPacketPaths() const;
    /// `path` is a bundle's name: lower case, with ".ab".
    bool IsInInitialPacket(std::string_view path) const;

    std::string GroupName;
    std::string Version;
    int GroupIndex = 0;
    std::vector<BundleState> Paths;
    bool UpdateWholeAB = false;

    LORIMEL_DESCRIBE(BundleGroup, void, GroupName, Version, GroupIndex, Paths, UpdateWholeAB)
};

/// The asset settings of this build. The packer writes them among the packaged resources.
struct AssetConfigController {
    static constexpr const char* kAssetConfigPath = "Settings/AssetConfigController";

    /// Throws while the package holds no settings.
    static AssetConfigController& Instance();
    /// The settings are read again at the next use: for a process that starts another game over, on another package,
    /// as tests do.
    static void Forget();

    bool LocalMode() const { return CopyBundleToDownloadPath; }
    bool BundleMode() const { return !CopyBundleToDownloadPath || UseAssetBundle; }

    std::string RootVersion = "v1_0_0";
    std::string IOSRootVersion = "v1_0_0";
    /// Names the remote manifest.
    std::string VersionCode = "1";
    std::string IOSVersionCode = "1";
    bool UseAssetBundle = false;
    bool CopyBundleToDownloadPath = false;
    std::vector<BundleGroup> Groups;
    std::vector<std::string> ActivityResPaths;

    LORIMEL_DESCRIBE(AssetConfigController, void, RootVersion, IOSRootVersion, VersionCode, IOSVersionCode,
                     UseAssetBundle, CopyBundleToDownloadPath, Groups, ActivityResPaths)
};

} // namespace lorimel
