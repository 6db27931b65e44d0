/*
 * Fetches scene objects, sprites and texts from ResourcesManager and turns exceptions into empty
 * results. Each loader builds a path and hands a small lambda to LoadOrLog, which makes the call
 * and deals with failure. The task icon lookup builds on the atlas loader and tries two atlases in
 * turn.
 */
#include "framework/assets/AssetLoaderUtils.h"

#include "engine/assets/TextAsset.h"
#include "engine/render/Sprite.h"
#include "sdk/online/bundles/ResourcesManager.h"

namespace lorimel {

namespace {

// Runs the load and, on a std::exception, logs the path and returns an empty value of the load's
// own result type. Both returns must deduce the same type, so a load has to return by value.
template <class Load>
auto LoadOrLog(const std::string& path, Load load)
{
    try {
        // Instance() is evaluated inside the try, so an exception from fetching the manager is
        // handled like one from the load.
        return load(ResourcesManager::Instance());
    } catch (const std::exception&) {
        DebugUtil::LogError("{} load assetbundle failed!", path);
        return std::invoke_result_t<Load, ResourcesManager&>{};
    }
}

} // namespace

Handle<SceneObject> AssetLoaderUtils::GetSceneObject(const std::string& assetResFullName) const
{
    return LoadOrLog(assetResFullName,
                     [&](ResourcesManager& from) { return from.LoadResource<SceneObject>(assetResFullName); });
}

Handle<SceneObject> AssetLoaderUtils::GetTemplate(const std::string& bundleName, const std::string& templateName) const
{
    return GetSceneObject(bundleName + "/" + templateName);
}

AssetRef<Sprite> AssetLoaderUtils::GetSpriteFromAtals(const std::string& bundleName,
                                                      const std::string& spriteName) const
{
    // The joined path is only for the log. The atlas call takes the two names separately.
    return LoadOrLog(bundleName + "/" + spriteName,
                     [&](ResourcesManager& from) { return from.GetSprite(bundleName, spriteName); });
}

AssetRef<Sprite> AssetLoaderUtils::GetSprite(const std::string& bundleName, const std::string& spriteName) const
{
    const std::string path = bundleName + "/" + spriteName;
    return LoadOrLog(path, [&](ResourcesManager& from) { return from.LoadResource<Sprite>(path); });
}

std::string AssetLoaderUtils::GetText(const std::string& bundleName, const std::string& textFileName) const
{
    const std::string path = bundleName + "/" + textFileName;
    // The string is built inside the load, so the result owns its characters and does not depend
    // on the asset.
    return LoadOrLog(path,
                     [&](ResourcesManager& from) { return std::string{from.LoadResource<TextAsset>(path)->Text()}; });
}

AssetRef<Sprite> AssetLoaderUtils::GetTaskIcon(int roomId, const std::string& spriteName) const
{
    // Folder and atlas both bear the room's number: room 7 gives "TaskIcon/7/7".
    AssetRef<Sprite> icon = GetSpriteFromAtals(fmt::format("{0}{1}/{1}", taskIcon_prefix, roomId), spriteName);
    if (icon)
        return icon;
    icon = GetSpriteFromAtals(fmt::format("{}common/common", taskIcon_prefix), spriteName);
    // A room without an atlas of its own has had its failure logged above: the log goes on to say what is shown.
    if (icon)
        DebugUtil::Log("GetTaskIcon, roomId:{}, spriteName:{} is taken from the common icons", roomId, spriteName);
    else
        DebugUtil::LogError("GetTaskIcon is null, roomId:{}, spriteName:{}", roomId, spriteName);
    return icon;
}

} // namespace lorimel
