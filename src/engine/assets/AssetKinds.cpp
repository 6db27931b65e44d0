/*
 * Keeps the table that ties the name of each kind of asset to its C++ type and decoder, and builds
 * the contexts through which decoders reach other assets. Find searches by name and Of by type,
 * both one by one from the oldest entry.
 */
#include "engine/assets/AssetKinds.h"

#include "engine/assets/BuiltInKinds.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/core/Json.h"

#include <deque>

namespace lorimel {
namespace {

struct Table {
    Table() { std::ranges::move(BuiltInKinds(), std::back_inserter(kinds)); }

    // A deque, because Find and Of hand out pointers and references to its elements, which adding
    // at the end leaves valid.
    std::deque<AssetKind> kinds;
};

} // namespace

void AssetSource::ReadInto(const TypeInfo& type, void* value) const
{
    type.Read(value, ParseJson(bytes.view), context);
}

AssetRef<Asset> AssetSource::LoadAny(std::string_view name, const std::type_info& type) const
{
    // A null result becomes an error here, so callers need not check for a missing asset.
    AssetRef<Asset> asset = context.loadAsset(name, type);
    if (!asset)
        throw AssetError("there is no " + PlainName(type) + " \"" + std::string(name) + "\"");
    return asset;
}

void AssetKinds::Add(AssetKind kind)
{
    // Registering the same name and type again changes nothing, and the first entry stays. The
    // same name with another type throws, since bundles find their entries by that name.
    const AssetKind* known = Find(kind.name);
    if (!known)
        Immortal<Table>().kinds.push_back(std::move(kind));
    else if (*known->type != *kind.type)
        throw std::logic_error("two classes of asset are called " + kind.name);
}

const AssetKind* AssetKinds::Find(std::string_view name)
{
    for (const AssetKind& kind : Immortal<Table>().kinds) {
        if (kind.name == name)
            return &kind;
    }
    return nullptr;
}

const AssetKind& AssetKinds::Of(const std::type_info& type)
{
    for (const AssetKind& kind : Immortal<Table>().kinds) {
        if (*kind.type == type)
            return kind;
    }
    throw std::logic_error(PlainName(type) + " is not registered as a kind of asset");
}

ReadContext ContextOf(std::function<AssetRef<Asset>(std::string_view, const AssetKind&)> load)
{
    // Both functions hold their own copy of `load`; whatever it borrows must outlive the context.
    return {
        .findObject =
            [load](std::string_view name) { return AsLoaded<SceneObject>(load(name, KindOf<SceneObject>())); },
        .loadAsset = [load](std::string_view name,
                            const std::type_info& type) { return load(name, AssetKinds::Of(type)); },
        .rejectUnknownKeys = true,
    };
}

} // namespace lorimel
