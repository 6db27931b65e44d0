/*
 * Clones a template under the unit's node and tears it down again. Load gathers the clone's parts
 * once, and the skeleton and the renderers are both built from that collection, so it has to come
 * first. The registration under the clone's id, made in Load, is taken back in Dispose.
 */
#include "ui/wrappers/Unit.h"

#include "engine/object/Scene.h"
#include "framework/systems/GameplayInfoManager.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/online/bundles/ResourcesManager.h"

namespace lorimel {

void Unit::Load(const std::string& path, const std::function<void(Handle<SceneObject>)>& onLoad)
{
    if (disposed_)
        return;
    path_ = path;
    status_ = LoadStatus::Loading;
    node_.SetName(fmt::format("unit({0}):{1}", id_, path));

    const Handle<SceneObject> source = ResourcesManager::Instance().LoadResource<SceneObject>(path);
    if (!source) {
        DebugUtil::LogError("unit({0}) load resource failed,  path = {1}", id_, path);
        return;
    }

    instance_ = Instantiate(source);
    parts_.emplace(instance_);
    skeleton_ = Skeleton{parts_->Transforms};
    renderers_ = RendererWrapper{parts_->Renderers};
    GameplayInfoManager::Instance().Register(instance_.Id(), {.id = id_});
    node_.AttachChild(instance_);
    DebugUtil::Log("------------unit({0}) loaded, path = {1}", id_, path);

    // Set before the callback, which can thus already rely on IsLoaded.
    status_ = LoadStatus::Loaded;
    if (onLoad)
        onLoad(instance_);
}

void Unit::Dispose()
{
    // Empty when nothing was loaded; otherwise the id is unregistered before the clone is
    // destroyed.
    if (instance_) {
        instance_->SetActive(false);
        GameplayInfoManager::Instance().UnRegister(instance_.Id());
        SceneObjectFactory::Destroy(instance_);
    }
    node_.Dispose();
    status_ = LoadStatus::NotLoad;
    disposed_ = true;
}

} // namespace lorimel
