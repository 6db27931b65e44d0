/// Loads pictures by URL. A download is kept as a file, and serves that URL for the rest of the run.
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

    std::map<std::string, std::filesystem::path> onlineImgs_;
};

} // namespace lorimel
