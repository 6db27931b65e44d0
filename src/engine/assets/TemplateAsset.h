#pragma once

#include "engine/object/Asset.h"
#include "engine/object/SceneObject.h"

namespace lorimel {

struct AssetKind;

inline constexpr const char* kTemplateKind = "template";

/// A template as a bundle holds it. The game holds templates by weak handle and may write to them, so a loaded one
/// stays for the rest of the run.
class TemplateAsset final : public Asset {
public:
    explicit TemplateAsset(Handle<SceneObject> root) : root_(std::move(root)) {}

    const Handle<SceneObject>& Root() const { return root_; }

private:
    Handle<SceneObject> root_;
};

/// What loading a T gives: a template's root for SceneObject, otherwise a reference to the asset.
template <class T>
using Loaded = std::conditional_t<std::same_as<T, SceneObject>, Handle<SceneObject>, AssetRef<T>>;

/// Empty when the asset is empty or not a T.
template <class T>
Loaded<T> AsLoaded(const AssetRef<Asset>& asset)
{
    if constexpr (std::same_as<T, SceneObject>) {
        const AssetRef<TemplateAsset> holder = asset.As<TemplateAsset>();
        return holder ? holder->Root() : nullptr;
    } else {
        return asset.As<T>();
    }
}

/// False for no asset, and for a template that has been destroyed.
bool IsUsable(const AssetRef<Asset>& asset);

/// Throws for a class that is not registered.
const AssetKind& KindOf(const std::type_info& type);

template <class T>
const AssetKind& KindOf()
{
    return KindOf(typeid(std::conditional_t<std::same_as<T, SceneObject>, TemplateAsset, T>));
}

} // namespace lorimel
