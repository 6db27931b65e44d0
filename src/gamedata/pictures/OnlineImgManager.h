/// Loads pictures by URL. A download is kept as a file, and serves that URL for the rest of the run, as long as the
/// file holds what was fetched.
#pragma once

#include "engine/object/Asset.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace lorimel {

class Sprite;
class Texture;

class OnlineImgManager {
public:
    static OnlineImgManager& Instance();

    /// The callback always comes: at once for a file that is there, and with nothing after a failure.
    void LoadImage(const std::string& url, std::function<void(AssetRef<Texture>)> callback,
                   bool forceUpdateCache = false);
    /// The sprite's pivot is its bottom left corner.
    void LoadSprite(const std::string& url, std::function<void(AssetRef<Sprite>)> callback,
                    bool forceUpdateCache = false);
    void DownloadImage(const std::string& url, std::function<void(bool succeeded)> callback);

private:
    AssetRef<Texture> LocalLoad(const std::string& url) const;
    bool Store(const std::string& url, const std::string& bytes);

    struct Kept {
        std::filesystem::path file;
        /// Of the bytes that were fetched: another picture in the file's place, whole as it may be, is not this one.
        std::string digest;
    };

    std::map<std::string, Kept> onlineImgs_;
};

} // namespace lorimel
