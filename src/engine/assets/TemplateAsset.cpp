/*
 * Tells whether a loaded asset can still be used, for a template by its weakly held root, and
 * looks up asset kinds.
 */
#include "engine/assets/TemplateAsset.h"

#include "engine/assets/AssetKinds.h"

namespace lorimel {

bool IsUsable(const AssetRef<Asset>& asset)
{
    const AssetRef<TemplateAsset> holder = asset.As<TemplateAsset>();
    return holder ? static_cast<bool>(holder->Root()) : static_cast<bool>(asset);
}

const AssetKind& KindOf(const std::type_info& type)
{
    return AssetKinds::Of(type);
}

} // namespace lorimel
