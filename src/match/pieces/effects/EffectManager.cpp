#include "match/pieces/effects/EffectManager.h"

#include "engine/object/Layers.h"
#include "engine/object/Scene.h"
#include "match/board/MatchPropertyConfig.h"
#include "match/pieces/effects/EffectContet.h"
#include "sdk/online/bundles/ResourcesManager.h"

namespace lorimel {
namespace {

Handle<SceneObject> FindTemplate(const std::string& path)
{
    ResourcesManager& resources = ResourcesManager::Instance();
    if (Handle<SceneObject> found = resources.LoadResource<SceneObject>(path))
        return found;

    const std::string name = path.substr(path.rfind('/') + 1);
    DebugUtil::LogError("effectname ={}", name);
    for (const std::string& folder : MatchPropertyConfig::Instance().match_Game_Effect_Paths) {
        if (Handle<SceneObject> found = resources.LoadResource<SceneObject>(folder + "/" + name))
            return found;
    }
    return {};
}

} // namespace

Handle<SceneObject> EffectManager::ShowFightOnceEffect(const std::string& path, float time, bool isAutoDestroy,
                                                       Callback fun, int layer) const
{
    const Handle<SceneObject> effect = GetFightEffect(path);
    if (!effect) {
        DebugUtil::Log("Can't find prafab: ======== {}", path);
        return {};
    }
    SetLayer(effect, layer == kEffectLayer ? Layers::Id("FightEffect") : layer);
    if (time > 0)
        effect->GetOrAddComponent<EffectContet>()->ShowEffect(time, isAutoDestroy, std::move(fun));
    return effect;
}

Handle<SceneObject> EffectManager::GetFightEffect(const std::string& path) const
{
    const Handle<SceneObject> source = FindTemplate(path);
    return source ? Instantiate(source) : Handle<SceneObject>{};
}

void EffectManager::SetLayer(const Handle<SceneObject>& object, int layer)
{
    object->SetLayerOfTree(layer);
}

} // namespace lorimel
