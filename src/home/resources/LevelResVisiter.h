#pragma once

#include "framework/application/GlobalSystem.h"

#include <string>
#include <vector>

namespace lorimel {

/// Knows which bundles a room or a chapter needs, and which of them are missing. A bundle that the server's manifest
/// does not list is never missing.
class LevelResVisiter final : public GlobalSystem<LevelResVisiter> {
public:
    static constexpr char sceneResGroupName[] = "Scene";
    static constexpr char uiResGroupName[] = "UI";

    /// One bundle to fetch.
    struct FileInfo {
        std::string key;
        std::string md5;
        std::string group;
    };

    /// With `checkMd5`, also those that are there but out of date.
    std::vector<FileInfo> GetRoomNeedDownloadRes(int roomId, bool checkMd5) const;
    std::vector<FileInfo> GetChapterNeedDownLoadRes(int chapterId, bool checkMd5) const;

    bool IsRoomResReady(int roomId) const { return GetRoomNeedDownloadRes(roomId, false).empty(); }

    /// Deletes a model bundle that cannot be read, so that it counts as missing and can be fetched again.
    void DiscardRoomModel(int roomId) const;
};

} // namespace lorimel
