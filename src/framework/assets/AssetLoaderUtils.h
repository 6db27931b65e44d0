#pragma once

#include "engine/object/Asset.h"
#include "engine/object/SceneObject.h"
#include "framework/singleton/CommonSingleton.h"

namespace lorimel {

class Sprite;

/// Loads templates, sprites and texts by folder and name. Nothing here throws: what cannot be had comes back empty.
class AssetLoaderUtils final : public CommonSingleton<AssetLoaderUtils> {
public:
    static constexpr char path_prefix[] = "UI/Match3Submodule/Export/";
    static constexpr char goods_prefix[] = "MatchCommon/MatchCommon";
    static constexpr char featureIcon_prefix[] = "MatchCommon/MatchCommon";
    static constexpr char publictexture_prefix[] = "MatchCommon/MatchCommon";
    static constexpr char taskIcon_prefix[] = "TaskIcon/";

    Handle<SceneObject> GetSceneObject(const std::string& assetResFullName) const;
    Handle<SceneObject> GetTemplate(const std::string& bundleName, const std::string& templateName) const;
    AssetRef<Sprite> GetSpriteFromAtals(const std::string& bundleName, const std::string& spriteName) const;
    AssetRef<Sprite> GetSprite(const std::string& bundleName, const std::string& spriteName) const;
    std::string GetText(const std::string& bundleName, const std::string& textFileName) const;

    /// From the room's own atlas, or else from the one that all rooms share.
    AssetRef<Sprite> GetTaskIcon(int roomId, const std::string& spriteName) const;
};

} // namespace lorimel
