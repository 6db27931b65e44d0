/// Fetches Facebook profile pictures, and keeps them in memory for the run.
#pragma once

#include "engine/object/Asset.h"
#include "sdk/core/Manager.h"

#include <functional>
#include <map>
#include <string>

namespace lorimel {

class Texture;

class FacebookPicMgr final : public Manager<FacebookPicMgr> {
public:
    using Callback = std::function<void(const std::string& fbId, AssetRef<Texture> picture)>;

    /// The callback comes at once for a known picture or for no user (with nothing), later with a fetched picture,
    /// and never after a failure, which is only logged.
    void GetFacebookPic(const std::string& fbId, Callback callback);

    /// {0} stands for the user's id.
    std::string fbAvatarUrl = "https://graph.facebook.com/{0}/picture?width=84&height=84&type=normal";

private:
    std::map<std::string, AssetRef<Texture>> facebookPicCache_;
};

} // namespace lorimel
