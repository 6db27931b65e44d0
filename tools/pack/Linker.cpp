/*
 * Decodes assets depth first: Link decodes one, and each name met on the way goes through Follow,
 * which links the target before handing it back. Results are kept by asset, so one that many
 * others refer to is decoded once.
 */
#include "pack/Linker.h"

#include "engine/assets/AssetKinds.h"
#include "engine/assets/AssetLinks.h"

namespace lorimel::pack {

void Linker::LinkAll()
{
    for (PackedAsset& asset : content_.Assets())
        Link(asset);
}

AssetRef<Asset> Linker::Link(PackedAsset& asset)
{
    // Nested calls add to this map while the asset is decoded, but a map's iterators survive that,
    // so entry can still be filled afterwards.
    const auto [entry, isNew] = decoded_.try_emplace(&asset);
    if (!isNew)
        return entry->second;

    // Marks the chain now being decoded. Without it, a loop from A to B and back to A would find
    // A's still empty entry and call A broken.
    beingLinked_.insert(&asset);
    content_.problems.Catch(asset.source, [&] {
        const AssetKind* kind = AssetKinds::Find(asset.id.kind);
        if (!kind)
            throw std::runtime_error("no kind of asset is registered as \"" + asset.id.kind + "\"");
        const ReadContext context = ContextOf([&](std::string_view name, const AssetKind& wanted) {
            return Follow(asset, wanted.name, std::string(name));
        });
        const int faults = Faults::Count();
        // The content outlives everything decoded here, so the bytes need no owner.
        entry->second = kind->decode({{nullptr, asset.bytes}, context});
        if (Faults::Count() != faults)
            throw std::runtime_error(Faults::LastMessage());
    });
    beingLinked_.erase(&asset);
    return entry->second;
}

AssetRef<Asset> Linker::Follow(PackedAsset& from, const std::string& kind, const std::string& name)
{
    auto* target = const_cast<PackedAsset*>(content_.Find(kind, name));
    if (!target)
        return nullptr;
    if (beingLinked_.contains(target))
        throw std::runtime_error("\"" + name + "\" leads back here");
    const AssetRef<Asset> asset = Link(*target);
    if (!asset)
        throw std::runtime_error("\"" + name + "\" is broken; see content/" + target->source);
    from.references.insert(target);
    AssetLinks::Add(from.links, kind, name, target->id.path);
    return asset;
}

} // namespace lorimel::pack
