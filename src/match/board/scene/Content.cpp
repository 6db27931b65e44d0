/*
 * Turns a name and a kind into an asset path, loads the template there and instantiates it. A
 * plain instance is left unregistered, while EmitCopy also names the copy, links it to its
 * original and registers it.
 */
#include "match/board/scene/Content.h"

#include "match/board/MatchPropertyConfig.h"
#include "sdk/online/bundles/ResourcesManager.h"

namespace lorimel {

std::string Content::GetAssetPath(std::string_view name, ContentType type)
{
    // The kind's value is also its index in the table of paths, so the enum and the table must
    // keep the same order.
    std::string path =
        type <= ContentType::Animation ? MatchPropertyConfig::Match_Res_Paths.at(static_cast<int>(type)) : "";
    return path.append(name);
}

Handle<SceneObject> Content::GetTemplate(std::string_view name, ContentType type)
{
    return ResourcesManager::Instance().LoadResource<SceneObject>(GetAssetPath(name, type));
}

Handle<SceneObject> Content::GetSceneObject(std::string_view name, ContentType type)
{
    const Handle<SceneObject> source = GetTemplate(name, type);
    return source ? Instantiate(source) : nullptr;
}

std::string Content::TemplateNameOf(const std::type_info& pieceClass)
{
    const std::string name = PlainName(pieceClass);
    if (name == "NodeGrayBomb")
        return "DiscoBomb";
    return name == "HorVCrossGrayBomb" ? "HorVGrayBomb" : name;
}

Handle<ILiveContent> Content::EmitCopy(const Handle<ILiveContent>& reference)
{
    if (!reference)
        throw std::invalid_argument("This is a wrong name. Content manager dosn't contain anything like this.");
    const Handle<ILiveContent> copy = Instantiate(reference);
    copy->Owner().SetName(reference->Owner().Name());
    // A copy of a copy is linked to the first original, not to the copy in between.
    copy->SetOriginal(reference->Original() ? reference->Original() : reference->OwnerHandle());
    // Registered last, once its name and original are set.
    ILiveContent::Add(copy);
    return copy;
}

} // namespace lorimel
