/*
 * Turns the bytes of a bundle into a table of entries and decodes these on demand, sharing the
 * results through one process-wide Library. Load reuses a live asset or goes to Decode, whose
 * context sends references through LoadReference and so back to Load. A bundle with a ReadAgain
 * function keeps offsets and checksums in place of bytes, and fetches each entry when it is
 * needed. The Library's tables have no lock, so they belong to the main thread; constructing a
 * bundle through Read touches just its atomic counter.
 */
#include "engine/assets/AssetBundle.h"

#include "engine/assets/AssetKinds.h"
#include "engine/assets/AssetLinks.h"
#include "engine/assets/AssetPath.h"
#include "engine/assets/Resources.h"
#include "engine/core/Json.h"
#include "engine/core/MemoryLedger.h"
#include "engine/core/ScopeExit.h"

#include <atomic>
#include <thread>
#include <unordered_set>

namespace lorimel {
namespace {

struct Library {
    std::unordered_map<std::string, std::weak_ptr<AssetBundle>> openBundles;
    /// By kind, path and checksum: a packaged copy shares with the bundled one, and an updated asset does not.
    std::unordered_map<std::string, std::weak_ptr<Asset>> decoded;
    // Keys of the decodes now under way, from the outermost asset down to what it refers to.
    // Meeting one again means a circle of references.
    std::unordered_set<std::string> beingDecoded;
    // Strong references, unlike those in `decoded`: a template stays loaded though nobody else
    // holds it, until ForgetUnusedAssets finds it no longer usable.
    std::vector<AssetRef<Asset>> templates;
    /// The bytes of bundles, by their size, while anything holds them.
    std::unordered_multimap<std::size_t, std::weak_ptr<const std::string>> bytes;
    AssetBundle::Mender mender;
    std::thread::id menderThread;
    AssetBundle::Opener opener;
    std::thread::id openerThread;
    // Atomic because Read may construct a bundle on another thread while the main one opens its
    // own.
    std::atomic<std::uint64_t> serials = 0;
};

std::string EntryKey(std::string_view kind, std::string_view path)
{
    return std::string(kind) + ":" + AssetPath::Key(path);
}

/// Counted while anything holds them.
std::shared_ptr<const std::string> HeldBytes(std::string bytes)
{
    // The order of the members matters: the share takes its size from `bytes`, which must be
    // initialised first.
    struct Held {
        std::string bytes;
        MemoryLedger::Share share{MemoryLedger::Owner::Bundles, bytes.capacity()};
    };
    auto held = std::make_shared<const Held>(std::move(bytes));
    // Points at the string but owns the whole Held, so the ledger's share ends together with the
    // last holder of the bytes.
    return {held, &held->bytes};
}

/// A bundle opened again while its textures still hold its earlier bytes gets those, so that its pictures are not
/// kept twice.
std::shared_ptr<const std::string> Share(std::string bytes)
{
    auto& known = Immortal<Library>().bytes;
    // The size narrows the search cheaply, and the full comparison decides: two different bundles
    // of 1000 bytes each stay apart under the same key.
    const auto [first, end] = known.equal_range(bytes.size());
    for (auto entry = first; entry != end; ++entry) {
        if (std::shared_ptr<const std::string> same = entry->second.lock(); same && *same == bytes)
            return same;
    }
    auto shared = HeldBytes(std::move(bytes));
    known.emplace(shared->size(), shared);
    return shared;
}

} // namespace

AssetBundle::AssetBundle(std::string bytes, ReadAgain readAgain)
    : readAgain_(std::move(readAgain)), serial_(++Immortal<Library>().serials)
{
    // Bytes that can be read again serve for parsing alone and go when the constructor ends.
    // Skipping Share also keeps Read away from the Library's table of bytes.
    const std::shared_ptr<const std::string> whole = readAgain_ ? HeldBytes(std::move(bytes)) : Share(std::move(bytes));
    const BundleFile file = BundleFile::Parse(*whole);
    name_ = file.name;
    for (const BundleEntry& entry : file.entries) {
        // The parsed entries are views into `whole`, so the difference of the pointers is the
        // place in the bundle: a view that starts 4096 bytes in gives 4096. Path and links are
        // copied, as the views may not outlast this constructor.
        const auto offset = static_cast<std::size_t>(entry.bytes.data() - whole->data());
        entries_.emplace(EntryKey(entry.kind, entry.path), Entry{std::string(entry.path), std::string(entry.links),
                                                                 offset, entry.bytes.size(), entry.checksum});
    }
    if (!readAgain_)
        bytes_ = whole;
}

std::shared_ptr<AssetBundle> AssetBundle::Open(std::string bytes, ReadAgain readAgain)
{
    return Open(std::shared_ptr<AssetBundle>(new AssetBundle(std::move(bytes), std::move(readAgain))));
}

std::shared_ptr<AssetBundle> AssetBundle::Read(std::string bytes, ReadAgain readAgain)
{
    if (!readAgain)
        throw std::logic_error("a bundle read apart must read its bytes again");
    return std::shared_ptr<AssetBundle>(new AssetBundle(std::move(bytes), std::move(readAgain)));
}

std::shared_ptr<AssetBundle> AssetBundle::Open(std::shared_ptr<AssetBundle> read)
{
    // A weak entry, so being known does not keep a bundle open. A bundle of the same name takes
    // the place of the earlier one, which is how Later finds a mended copy.
    Immortal<Library>().openBundles[read->Name()] = read;
    return read;
}

AssetRef<Asset> AssetBundle::Load(std::string_view path, const AssetKind& kind) const
{
    const auto entry = entries_.find(EntryKey(kind.name, path));
    if (entry == entries_.end())
        return nullptr;

    Library& library = Immortal<Library>();
    // The checksum makes the key follow the content: the same path with altered bytes is decoded
    // anew, while the older asset lives on for its holders.
    const std::string key = entry->first + ":" + std::to_string(entry->second.checksum);
    if (const AssetRef<Asset> known = library.decoded[key].lock(); IsUsable(known))
        return known;

    // If A refers to B and B to A, the second Load of A arrives here while the first is still
    // decoding, and fails instead of recursing without end.
    if (!library.beingDecoded.insert(key).second)
        throw AssetError(std::string(path) + " refers to itself");
    // Runs on a throw too; otherwise an asset that failed once would be reported as referring to
    // itself at its next load.
    const ScopeExit done([&] { library.beingDecoded.erase(key); });
    const AssetRef<Asset> asset = Decode(entry->second, kind);
    library.decoded[key] = asset.Shared();
    if (kind.name == kTemplateKind)
        library.templates.push_back(asset);
    return asset;
}

AssetRef<Asset> AssetBundle::Decode(const Entry& entry, const AssetKind& kind) const
{
    // The context borrows this bundle and the entry, so it must not be used once they are gone.
    const ReadContext context = ContextOf([&](std::string_view name, const AssetKind& wanted) {
        return LoadReference(AssetLinks::Follow(entry.links, wanted.name, name), wanted);
    });
    const LateBytes later = Later(entry, kind.name);
    // A kind that can start from its first bytes gets just those when the entry is longer and can
    // be read again. With a head of 64, an entry of 64 bytes or fewer is read whole and checked at
    // once.
    const SharedBytes bytes = kind.head > 0 && kind.head < entry.size && readAgain_ ? Head(entry, kind.head) : later();
    try {
        const AssetRef<Asset> asset = kind.decode({bytes, context, later, readAgain_ != nullptr});
        asset->SetName(std::string(AssetPath::Name(entry.path)));
        return asset;
    } catch (const BundleChanged&) {
        // Whichever bundle changed is mended by its name.
        throw;
    } catch (const std::exception& error) {
        throw AssetError(entry.path + ": " + error.what());
    }
}

SharedBytes AssetBundle::Head(const Entry& entry, std::size_t size) const
{
    // The checksum covers the whole entry: the decoder's later reading checks these bytes with the rest.
    std::shared_ptr<const std::string> bytes;
    try {
        bytes = HeldBytes(readAgain_(entry.offset, size));
    } catch (const std::exception& error) {
        throw BundleChanged(entry.path, entry.path + ": " + error.what());
    }
    if (bytes->size() != size)
        throw BundleChanged(entry.path, entry.path + ": its bundle has changed since it was opened");
    return SharedBytes{bytes, *bytes};
}

void AssetBundle::ParseAhead(std::span<const Named> entries) const
{
    for (const auto& [kind, path] : entries) {
        const std::string key = EntryKey(kind, path);
        if (!entries_.contains(key))
            continue;
        try {
            KeepParsedJson(BytesOf(key).view);
        } catch (const std::exception&) {
            // Read again by its load, which tells what is wrong.
        }
    }
}

// Static, so that the function made by Later can call it after the bundle has closed. A failed
// read counts as a change as well, which lets the mender try.
SharedBytes AssetBundle::Reread(const ReadAgain& readAgain, const Entry& entry)
{
    std::shared_ptr<const std::string> bytes;
    try {
        bytes = HeldBytes(readAgain(entry.offset, entry.size));
    } catch (const std::exception& error) {
        throw BundleChanged(entry.path, entry.path + ": " + error.what());
    }
    if (bytes->size() != entry.size || Crc32(*bytes) != entry.checksum)
        throw BundleChanged(entry.path, entry.path + ": its bundle has changed since it was opened");
    return SharedBytes{bytes, *bytes};
}

SharedBytes AssetBundle::BytesOf(const std::string& key) const
{
    const auto found = entries_.find(key);
    if (found == entries_.end())
        throw AssetError(key + " is no longer in its bundle");
    const Entry& entry = found->second;
    return readAgain_ ? Reread(readAgain_, entry)
                      : SharedBytes{bytes_, std::string_view(*bytes_).substr(entry.offset, entry.size)};
}

// Neither function returned here captures `this`: the first shares ownership of the bytes, the
// second carries copies of all it needs.
LateBytes AssetBundle::Later(const Entry& entry, std::string_view kind) const
{
    if (!readAgain_)
        return [bytes = bytes_, view = std::string_view(*bytes_).substr(entry.offset, entry.size)] {
            return SharedBytes{bytes, view};
        };
    // The bundle is held only while it is open: a picture on the device outlives it.
    return [readAgain = readAgain_, entry, key = EntryKey(kind, entry.path), serial = serial_] {
        try {
            return Reread(readAgain, entry);
        } catch (const BundleChanged& changed) {
            Library& library = Immortal<Library>();
            // Mending touches the Library and opens bundles, so on other threads the change is
            // passed on to the caller.
            if (!library.mender || std::this_thread::get_id() != library.menderThread)
                throw;
            // Mended once, by whichever of its pictures met the change first; the others read the mended copy.
            const std::string name(AssetPath::BundleName(entry.path));
            std::shared_ptr<AssetBundle> mended = library.openBundles[name].lock();
            // The serial tells whether the open bundle is still the one that this picture came
            // from. If that was 4 and 4 is open, the mender is called; if 5 is open, it has been
            // replaced already and is read directly.
            if (!mended || mended->serial_ == serial)
                mended = library.mender(name, changed.what());
            if (!mended)
                throw;
            return mended->BytesOf(key);
        }
    };
}

AssetRef<Asset> AssetBundle::LoadReference(std::string_view path, const AssetKind& kind) const
{
    if (AssetRef<Asset> own = Load(path, kind))
        return own;
    Library& library = Immortal<Library>();
    const std::string name = AssetPath::BundleName(path);
    std::shared_ptr<AssetBundle> home = library.openBundles[name].lock();
    // A closed bundle is opened just on the opener's thread; elsewhere the search goes straight on
    // to the resources.
    if (!home && library.opener && std::this_thread::get_id() == library.openerThread)
        home = library.opener(name);
    const AssetRef<Asset> bundled = home ? home->Load(path, kind) : nullptr;
    return bundled ? bundled : Resources::Load(path, kind);
}

void AssetBundle::SetOpener(Opener opener)
{
    Library& library = Immortal<Library>();
    library.opener = std::move(opener);
    library.openerThread = std::this_thread::get_id();
}

void AssetBundle::SetMender(Mender mender)
{
    Library& library = Immortal<Library>();
    library.mender = std::move(mender);
    library.menderThread = std::this_thread::get_id();
}

void AssetBundle::ForgetUnusedAssets()
{
    Library& library = Immortal<Library>();
    // Templates go first: their strong references would keep the matching entries in `decoded`
    // from expiring in the same sweep.
    std::erase_if(library.templates, [](const AssetRef<Asset>& asset) { return !IsUsable(asset); });
    // This also clears the empty entries that Load leaves behind when a decode throws.
    std::erase_if(library.decoded, [](const auto& entry) { return entry.second.expired(); });
    std::erase_if(library.bytes, [](const auto& entry) { return entry.second.expired(); });
}

} // namespace lorimel
