/*
 * Keeps an in-memory map from user id to picture, and sends an HTTP request only for an id that is
 * not in it. When the call ends, PictureOf turns it into a texture or nothing, and only a texture
 * enters the map, so a failed id is fetched again at its next request.
 */
#include "gamedata/pictures/FacebookPicMgr.h"

#include "engine/core/Strings.h"
#include "engine/http/Http.h"
#include "engine/render/Texture.h"
#include "sdk/core/DebugUtil.h"

namespace lorimel {

namespace {

constexpr float kConnectSeconds = 5;
constexpr float kRequestSeconds = 20;

AssetRef<Texture> PictureOf(const HttpCall& call, const std::string& url)
{
    const HttpResponse& response = call.Response();
    // Integer division accepts 200 to 299: 204 / 100 is 2, while 404 / 100 is 4.
    if (call.State() != HttpState::Finished)
        DebugUtil::LogError("GetPicture() Response null {}", url);
    else if (response.status / 100 != 2)
        DebugUtil::LogError("GetPicture() Unexpected response from server, status = {}", response.status);
    else
        return Texture::FromImage(std::vector<std::uint8_t>{response.body.begin(), response.body.end()});
    return nullptr;
}

} // namespace

void FacebookPicMgr::GetFacebookPic(const std::string& fbId, Callback callback)
{
    if (fbId.empty() || fbId == "0") {
        callback(fbId, nullptr);
        return;
    }
    if (const auto known = facebookPicCache_.find(fbId); known != facebookPicCache_.end()) {
        callback(fbId, known->second);
        return;
    }

    const std::string url = ReplaceAll(fbAvatarUrl, "{0}", fbId);
    // The map is filled only on completion, so two requests for one id before the first answer
    // send two calls.
    Http::Send({.url = url, .connectTimeout = kConnectSeconds, .timeout = kRequestSeconds},
               WhileAlive(this, [this, fbId, url, callback](HttpCall& call) {
                   if (const AssetRef<Texture> picture = PictureOf(call, url)) {
                       facebookPicCache_[fbId] = picture;
                       callback(fbId, picture);
                   }
               }));
}

} // namespace lorimel
