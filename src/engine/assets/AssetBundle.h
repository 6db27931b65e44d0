#pragma once

#include "engine/assets/BundleFile.h"
#include "engine/assets/TemplateAsset.h"

#include <span>
#include <unordered_map>

namespace lorimel {

/// An open bundle. It closes when the last owner lets go; the assets loaded from it stay usable.
///
/// An asset is decoded once and shared for as long as anything holds it, however often its bundle is opened. What it
/// refers to is looked for in its own bundle, then in the other open ones, then among the packaged resources.
class AssetBundle {
public:
    /// Reads `size` of the bytes from `offset` again, from where the bundle lies. Throws when it cannot.
    using ReadAgain = std::function<std::string(std::size_t offset, std::size_t size)>;

    /// Throws AssetError when the bytes were cut short or altered. With `readAgain`, the bundle keeps none of them: an
    /// asset reads its own again when it is decoded, and so does a picture each time that it is decoded again.
    static std::shared_ptr<AssetBundle> Open(std::string bytes, ReadAgain readAgain = {});
    /// As `Open` with `readAgain`, but without making the bundle known to the others, which only the main thread may
    /// do: so that a large bundle can be read and checked on another thread. `Open` then takes it up.
    static std::shared_ptr<AssetBundle> Read(std::string bytes, ReadAgain readAgain);
    static std::shared_ptr<AssetBundle> Open(std::shared_ptr<AssetBundle> read);

    const std::string& Name() const { return name_; }

    /// By its whole path, in any case. Empty when the bundle holds no such asset; throws when it cannot be decoded.
    AssetRef<Asset> Load(std::string_view path, const AssetKind& kind) const;

    template <class T>
    Loaded<T> Load(std::string_view path) const
    {
        return AsLoaded<T>(Load(path, KindOf<T>()));
    }

    /// An entry by the name of its kind and its path.
    struct Named {
        std::string_view kind;
        std::string_view path;
    };
    /// Parses the JSON of the named entries here, for their decoders and readers to take rather than parse again
    /// (`KeepParsedJson`): on a thread of its own, for the main thread's first loads, which may already be loading from
    /// the bundle. Entries that it lacks, or cannot read, are passed over; their loads meet the fault themselves.
    void ParseAhead(std::span<const Named> entries) const;

    /// Drops what is remembered of assets that nothing holds any more.
    static void ForgetUnusedAssets();

    /// Mends a bundle, by its name, whose file changed since it was opened, and opens it again; null when it cannot.
    using Mender = std::function<std::shared_ptr<AssetBundle>(const std::string& name, std::string_view why)>;
    /// What a picture decoded late calls when its bundle's file has changed, as a load would mend it: on the thread
    /// that sets it, the main one, and never on a decoder's, whose decoding is done again on the main thread.
    static void SetMender(Mender mender);

    /// Opens a bundle, by its name, that holds what an asset refers to and that is not open: the manifest that names
    /// the bundles that each depends on may leave one out. Null where there is none. Called only on the thread that
    /// sets it, the main one; elsewhere what is referred to is looked for as if there were no opener.
    using Opener = std::function<std::shared_ptr<AssetBundle>(const std::string& name)>;
    static void SetOpener(Opener opener);

private:
    struct Entry {
        std::string path;
        std::string links;
        /// Where its bytes lie in the bundle's.
        std::size_t offset;
        std::size_t size;
        std::uint32_t checksum;
    };

    AssetBundle(std::string bytes, ReadAgain readAgain);

    AssetRef<Asset> Decode(const Entry& entry, const AssetKind& kind) const;
    /// The entry's bytes, read again each time; from the bundle mended by its name where they changed.
    LateBytes Later(const Entry& entry, std::string_view kind) const;
    /// The entry's bytes as its bundle's file holds them now. Throws BundleChanged where they changed.
    static SharedBytes Reread(const ReadAgain& readAgain, const Entry& entry);
    /// The entry found under `key` in this bundle, as it holds it now.
    SharedBytes BytesOf(const std::string& key) const;
    /// The first `size` of its bytes, read again.
    SharedBytes Head(const Entry& entry, std::size_t size) const;
    AssetRef<Asset> LoadReference(std::string_view path, const AssetKind& kind) const;

    /// Null when they can be read again.
    std::shared_ptr<const std::string> bytes_;
    ReadAgain readAgain_;
    std::string name_;
    std::unordered_map<std::string, Entry> entries_;
    /// Tells a bundle opened again from the one that it replaces.
    std::uint64_t serial_ = 0;
};

} // namespace lorimel
