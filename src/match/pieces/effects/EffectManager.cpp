/*
 * Turns a resource path into a copy of the template found there, and can put that copy on a layer
 * and give it a timer. Both makers go through the same search: first the path as given, then its
 * last segment in the configured folders, where the first folder that has it wins. The timer is a
 * component on the copy itself, so the manager keeps no record of what it made.
 */
#include "match/pieces/effects/EffectManager.h"

#include "engine/object/Layers.h"
#include "engine/object/Scene.h"
#include "match/board/MatchPropertyConfig.h"
#include "match/pieces/effects/EffectContet.h"
#include "sdk/online/bundles/ResourcesManager.h"

namespace lorimel {
namespace {

/// Looks in the effect folders when the path finds nothing. `tried` ends as the last path that was looked at.
Handle<SceneObject> FindTemplate(const std::string& path, std::string& tried)
{
    ResourcesManager& resources = ResourcesManager::Instance();
    tried = path;
    if (Handle<SceneObject> found = resources.LoadResource<SceneObject>(path))
        return found;

    // For "a/b/Hit" the name is "Hit". Without a slash rfind gives npos, and npos + 1 wraps to 0,
    // so the whole path is the name.
    const std::string name = path.substr(path.rfind('/') + 1);
    DebugUtil::LogError("effectname ={}", name);
    for (const std::string& folder : MatchPropertyConfig::Instance().match_Game_Effect_Paths) {
        tried = folder + "/" + name;
        if (Handle<SceneObject> found = resources.LoadResource<SceneObject>(tried))
            return found;
    }
    return {};
}

} // namespace

Handle<SceneObject> EffectManager::ShowFightOnceEffect(const std::string& path, float time, bool isAutoDestroy,
                                                       Callback fun, int layer) const
{
    std::string tried;
    const Handle<SceneObject> source = FindTemplate(path, tried);
    if (!source) {
        DebugUtil::Log("Can't find prafab: ======== {}", tried);
        return {};
    }
    const Handle<SceneObject> effect = Instantiate(source);
    SetLayer(effect, layer == kEffectLayer ? Layers::Id("FightEffect") : layer);
    // With a time of 0 or less no timer is added: `fun` is dropped without a call, `isAutoDestroy`
    // has no effect, and the copy stays until its holder ends it.
    if (time > 0)
        effect->GetOrAddComponent<EffectContet>()->ShowEffect(time, isAutoDestroy, std::move(fun));
    return effect;
}

Handle<SceneObject> EffectManager::GetFightEffect(const std::string& path) const
{
    std::string tried;
    const Handle<SceneObject> source = FindTemplate(path, tried);
    return source ? Instantiate(source) : Handle<SceneObject>{};
}

void EffectManager::SetLayer(const Handle<SceneObject>& object, int layer)
{
    object->SetLayerOfTree(layer);
}

} // namespace lorimel
