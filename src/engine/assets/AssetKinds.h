#pragma once

#include "engine/assets/Bytes.h"
#include "engine/reflect/TypeOf.h"

namespace lorimel {

/// What a decoder is given.
struct AssetSource {
    /// Another asset, by path or short name. Throws AssetError when there is none.
    template <class T>
    AssetRef<T> Load(std::string_view name) const
    {
        return LoadAny(name, typeid(T)).template As<T>();
    }

    /// Fills a described value from the bytes, which are JSON.
    void ReadInto(const TypeInfo& type, void* value) const;

    /// All of them, or only the kind's `head` where its bundle can read them again later.
    SharedBytes bytes;
    /// Finds the assets and templates that it refers to.
    const ReadContext& context;
    /// The same bytes again, for a decoder that leaves work until first use.
    LateBytes later;
    /// Whether `later` reads them from the bundle's file, rather than keeping the whole bundle in memory for them.
    bool laterFromFile = false;

private:
    AssetRef<Asset> LoadAny(std::string_view name, const std::type_info& type) const;
};

/// How the assets of one class are stored in bundles.
struct AssetKind {
    /// Throws for bytes that make no such asset. The packer decodes every asset once to check it and to learn what it
    /// refers to, and so does every start of the game for those it loads: leave slow work until first use.
    using Decoder = AssetRef<Asset> (*)(const AssetSource& source);

    std::string name;
    const std::type_info* type;
    Decoder decode;
    /// Whether it is stored as JSON, and written as "Name.KIND.json".
    bool isDocument = false;
    /// How many of its first bytes the decoder needs at once, when it takes the rest through `later`; 0 for all. A
    /// picture of megabytes is then read, and checked, once, when it is drawn, and not also when it is loaded.
    std::size_t head = 0;
};

/// The table of kinds. Those of the engine's objects and renderer are always in it.
class AssetKinds {
public:
    static void Add(AssetKind kind);

    /// Null when there is none.
    static const AssetKind* Find(std::string_view name);
    /// Throws for a class that was never registered.
    static const AssetKind& Of(const std::type_info& type);
};

/// The kind of a class that is described, or reads itself from JSON.
template <std::derived_from<Asset> T>
AssetKind DocumentKind(std::string name)
{
    const AssetKind::Decoder decode = [](const AssetSource& source) -> AssetRef<Asset> {
        const AssetRef<T> asset = MakeAsset<T>();
        source.ReadInto(TypeOf<T>(), asset.Get());
        return asset;
    };
    return {std::move(name), &typeid(T), decode, true};
}

template <std::derived_from<Asset> T>
void RegisterAssetKind(std::string name)
{
    AssetKinds::Add(DocumentKind<T>(std::move(name)));
}

template <std::derived_from<Asset> T>
void RegisterAssetKind(std::string name, AssetKind::Decoder decode)
{
    AssetKinds::Add({std::move(name), &typeid(T), decode});
}

/// A context that answers every reference, to an asset or to another template, through one function.
ReadContext ContextOf(std::function<AssetRef<Asset>(std::string_view name, const AssetKind& kind)> load);

} // namespace lorimel
