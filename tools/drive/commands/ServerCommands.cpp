/*
 * Changes what the server offers and what the download folder holds, then checks what the game
 * made of it. A bundle can lie in three places: the packaged assets, which serve as the reference,
 * the published folder, which is seeded from them, and the download folder. A manifest states a
 * digest and size for each bundle, so a command either keeps manifest and file in step or sets
 * them apart on purpose. The last commands upload a save as another device would and work on the
 * server's database directly.
 */
#include "drive/commands/Command.h"

#include "drive/ServerSetup.h"
#include "engine/assets/BundleFile.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/host/DataFolderEntries.h"
#include "engine/http/PeerLimits.h"
#include "engine/http/Reachability.h"
#include "protocol/profile.pb.h"
#include "sdk/core/crypto/Digest.h"
#include "sdk/core/storage/StorageManager.h"
#include "sdk/online/api/APIManager.h"
#include "sdk/online/bundles/EncryptDecrypt.h"
#include "sdk/online/bundles/FilePathTools.h"
#include "sdk/online/bundles/VersionManager.h"
#include "server/Database.h"

namespace lorimel::drive {
namespace {

namespace fs = std::filesystem;

// Throws when the file cannot be written, so a script does not go on with a setup that never took
// place.
void Write(const fs::path& file, std::string_view bytes)
{
    if (!WriteFile(file, bytes))
        throw Failure("cannot write " + file.string());
}

// These bytes are the measure of "current": `Publish` puts them back on offer and `ExpectBundle`
// compares the download with them.
std::string PackagedBytes(const std::string& bundle)
{
    if (auto bytes = ReadFile(fs::path{FilePathTools::PackagedAssetsPathPlatform()} / bundle))
        return std::move(*bytes);
    throw Failure("there is no such bundle");
}

fs::path PublishedFile(const std::string& bundle)
{
    const fs::path folder = PublishedFolder() / FilePathTools::kTargetName;
    // `create_directories` returns true only if it made a folder, so the packaged assets are
    // copied on first use alone. Later calls find the folder there and keep what was withheld or
    // misstated since.
    if (fs::create_directories(folder))
        fs::copy(FilePathTools::PackagedAssetsPathPlatform(), folder,
                 fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    return folder / bundle;
}

/// The packaged bundle with one more asset: whole, and not the same.
std::string OlderBytes(const std::string& bundle)
{
    // The extra asset goes in between decryption and encryption, so the result still opens as a
    // proper bundle while its bytes and digest differ from the packaged ones.
    const std::string whole = EncryptDecrypt::DecryptBytes(PackagedBytes(bundle));
    BundleFile older = BundleFile::Parse(whole);
    older.entries.push_back({.path = "Older/Version", .kind = kTextKind, .bytes = "an older version"});
    return EncryptDecrypt::EncryptBytes(older.Serialize());
}

void Outdate(Driver&, const Arguments& arguments)
{
    const std::string& bundle = arguments.Text(0);
    const std::string older = OlderBytes(bundle);
    const fs::path folder = FilePathTools::PersistentFolderPathPlatform();
    // `value()` throws if no manifest could be loaded from the download folder, so something must
    // have been downloaded before this command.
    VersionInfo manifest = VersionManager::LoadVersionFileInDownloadPath().value();
    for (auto& [name, group] : manifest.ResGroups) {
        // Asked first because indexing would add an empty entry to a group that does not have the
        // bundle.
        if (group.AssetBundles.contains(bundle)) {
            // Digest and size are those of the older bytes, so the local manifest agrees with the
            // local file. The copy then looks like a whole bundle of an earlier version, not like
            // a damaged one.
            group.AssetBundles[bundle].HashString = Digest::Md5Hex(older);
            group.AssetBundles[bundle].Size = static_cast<std::int64_t>(older.size());
        }
    }
    Write(folder / VersionManager::kVersionFileName, manifest.ToText());
    Write(folder / bundle, older);
}

void Withhold(Driver&, const Arguments& arguments)
{
    // `remove` returns false for a file that is not there, so withholding the same bundle twice
    // fails. On first use `PublishedFile` fills the folder, which gives this call something to
    // delete.
    if (!fs::remove(PublishedFile(arguments.Text(0))))
        throw Failure("it is not on offer");
}

void Publish(Driver&, const Arguments& arguments)
{
    // Restores the file alone. The server's manifest keeps whatever `Misstate` wrote into it.
    Write(PublishedFile(arguments.Text(0)), PackagedBytes(arguments.Text(0)));
}

/// The entry's digest and size, as its published file has them.
void StateHonestly(Json& entry, const std::string& bundle)
{
    // A published file that cannot be read counts as empty, and the entry then states a size of 0.
    const std::string bytes = ReadFile(PublishedFile(bundle)).value_or("");
    entry["HashString"] = Digest::Md5Hex(bytes);
    entry["Size"] = bytes.size();
}

/// As many bundles beside the others as the manifest's bound leaves room for, in entries as short as may be, of
/// files that nobody has.
void ListUnserved(Json& bundles, std::size_t manifestBytes)
{
    // Starts from the size of the manifest as it is, since the bound applies to the whole text and
    // not just to the entries added here.
    std::size_t used = manifestBytes;
    for (int index = 0;; ++index) {
        const std::string name = fmt::format("unserved/{}.ab", index);
        Json entry = {{"HashString", Digest::Md5Hex(name)}, {"Size", 1}};
        // The 4 stands for the two quotes around the name, the colon and the comma. The first
        // name, "unserved/0.ab", has 13 characters and its entry 58, so it adds 75 bytes.
        used += name.size() + entry.dump().size() + 4;
        // Tested before the entry is stored, so the one that would pass the bound is left out.
        if (used > peer_limits::kMaxManifestBytes)
            return;
        bundles[name] = std::move(entry);
    }
}

/// Leaves a partial download of a bundle, as a run that was cut off would have, written an hour ago.
void LeavePartial(Driver&, const Arguments& arguments)
{
    // `+=` appends to the file name without a separator: "a.ab" becomes "a.ab.temp", beside the
    // place of the finished bundle.
    const fs::path partial = fs::path{FilePathTools::GetBundleLoadPath(arguments.Text(0))} += ".temp";
    Write(partial, "the first bytes");
    // Must follow the write, which sets the time to now.
    fs::last_write_time(partial, fs::file_time_type::clock::now() - std::chrono::hours{1});
}

void ExpectPartialFiles(Driver& driver, const Arguments& arguments)
{
    driver.Insist([&] {
        std::size_t count = 0;
        std::error_code error;
        // The error code keeps the walk from throwing: a missing folder counts as no files, and an
        // error on the way ends the count early. The game may be changing the folder meanwhile.
        for (fs::recursive_directory_iterator entry{FilePathTools::PersistentFolderPathPlatform(), error}, end;
             !error && entry != end; entry.increment(error))
            count += entry->path().extension() == ".temp";
        // Compared as text, so COUNT must be written plainly: "2", not "02".
        const std::string expected = arguments.Text(0);
        return std::to_string(count) == expected ? "" : fmt::format("there are {}", count);
    });
}

/// Spoils the server's manifest as a meddler between the game and its server would.
void Misstate(Driver&, const Arguments& arguments)
{
    // Changes build up, because each call starts from the manifest that the last one left in the
    // published folder. "plain" alone starts afresh from the packaged manifest.
    constexpr std::size_t kLongName = 5'000;
    constexpr int kDeepPath = 2'100;
    // Past what the game takes of a manifest.
    constexpr std::size_t kPadding = std::size_t{3} << 20;
    const std::string& bundle = arguments.Text(0);
    const std::string& how = arguments.Text(1);
    const fs::path file = PublishedFile(VersionManager::RemoteVersionFileName());
    if (how == "plain") {
        const fs::path packaged = fs::path{FilePathTools::PackagedAssetsPathPlatform()} / file.filename();
        // Returns before the search below, so this choice does not need the manifest to list the
        // bundle.
        return Write(file, ReadFile(packaged).value_or("{}"));
    }
    // An unreadable manifest becomes an empty object, which has no groups, so the command ends in
    // the failure after the loop.
    Json manifest = ParseJson(ReadFile(file).value_or("{}"));
    bool found = false;
    for (auto& [groupName, group] : manifest["ResGroups"].items()) {
        Json& bundles = group["AssetBundles"];
        if (!bundles.contains(bundle))
            continue;
        found = true;
        // A copy, for the choices that file a second entry under another name. "hash", "size" and
        // "honest" change the listed entry itself and go on to the next group.
        Json entry = bundles[bundle];
        std::string name;
        if (how == "hash") {
            // A well-formed digest, but of other text, so only a comparison with the file's bytes
            // can tell that it is wrong.
            bundles[bundle]["HashString"] = Digest::Md5Hex("something else");
            continue;
        }
        if (how == "size") {
            bundles[bundle]["Size"] = entry.value("Size", 0) + 1;
            continue;
        }
        if (how == "honest") {
            // Takes back an earlier "hash" or "size" by measuring the published file anew.
            StateHonestly(bundles[bundle], bundle);
            continue;
        }
        if (how == "unserved") {
            ListUnserved(bundles, manifest.dump().size());
            continue;
        }
        if (how == "new") {
            // The copy is really published and its entry describes it correctly, so this bundle is
            // new to the game but otherwise in order.
            name = "extra/" + bundle;
            Write(PublishedFile(name), ReadFile(PublishedFile(bundle)).value_or(""));
            StateHonestly(entry, name);
        } else if (how == "long-name") {
            name = std::string(kLongName, 'n') + ".ab";
        } else if (how == "deep") {
            // 2,100 times "d/" makes 4,200 characters, and "deep.ab" brings the path to 4,207.
            for (int level = 0; level < kDeepPath; ++level)
                name += "d/";
            name += "deep.ab";
        } else if (how != "padded") {
            // Reached by a word that none of the branches knows. "padded" passes with an empty
            // name, since it changes the text after the manifest and no entry.
            throw Failure(
                "a manifest is misstated by hash, size, honest, new, padded, long-name, deep, unserved or plain");
        }
        if (!name.empty()) {
            entry["AssetBundleName"] = name;
            bundles[name] = entry;
        }
    }
    if (!found)
        throw Failure("the server's manifest has no " + bundle);
    // JSON allows blanks after its last brace, so the padded text still parses and differs only in
    // length, by 3,145,728 bytes.
    Write(file, ToText(manifest) + (how == "padded" ? std::string(kPadding, ' ') : ""));
}

void ExpectBundle(Driver& driver, const Arguments& arguments)
{
    // Read once, ahead of the condition, so a name that is not packaged fails at once. The
    // downloaded file is read again on each call.
    const std::string packaged = PackagedBytes(arguments.Text(0));
    driver.Insist([&] {
        // A missing download differs from the packaged bytes too, and so counts as outdated.
        const std::string state =
            ReadFile(FilePathTools::GetBundleLoadPath(arguments.Text(0))) == packaged ? "current" : "outdated";
        return state == arguments.Text(1) ? "" : "it is " + state;
    });
}

void SetConnection(Driver&, const Arguments& arguments)
{
    // Only "up" means connected; other words take the network away.
    Reachability::Assume(arguments.Text(0) == "up");
}

void SaveElsewhere(Driver& driver, const Arguments& arguments)
{
    // Far enough ahead not to be taken for this device's own upload.
    constexpr int kVersionsAhead = 1000;

    const StorageManager& storage = StorageManager::Instance();
    // Lets an upload in progress end first, because the versions read below are meant to describe
    // a settled save.
    driver.Insist([&] { return storage.SyncLock() ? "an upload is under way" : ""; });

    // Works on a parsed copy, so this device's own level and coins stay as they are and only the
    // uploaded save differs.
    Json save = Json::parse(storage.ToJson());
    save["StorageDeco"]["aubrellCommonProtect"]["level"] = arguments.Integer(0);
    save["StorageDeco"]["aubrellCommonProtect"]["coin"] = arguments.Integer(1);
    proto::CUpdateProfile request;
    request.set_old_version(storage.RemoteVersionACK());
    // There the player chose that save, whatever progress it holds.
    request.set_chosen(true);
    // With a local version of 12 the upload carries 1012.
    request.mutable_profile()->set_version(storage.LocalVersion() + kVersionsAhead);
    request.mutable_profile()->set_json(save.dump());

    // Shared with both callbacks, which may still be called after this function has thrown. It
    // starts with a text, so silence counts as a failure; success clears it, and an error replaces
    // it with the server's message.
    const auto objection = std::make_shared<std::string>("the server does not answer");
    APIManager::Instance().Send(
        request, [objection](const proto::SUpdateProfile&) { objection->clear(); },
        [objection](ErrorCode, const std::string& message, const proto::SUpdateProfile*) { *objection = message; });
    driver.Insist([&] { return *objection; });
}

/// Damage that keeps the database whole and takes away what it says, done while the server runs.
void ServerSql(Driver&, const Arguments& arguments)
{
    server::Database database{DataFolderEntries::PathOf("server/server.db")};
    database.Script(arguments.Text(0).c_str());
}

/// What the built-in server's database holds, as a query's first column gives it, its rows joined by commas.
void ExpectServerSql(Driver& driver, const Arguments& arguments)
{
    // The database is opened and queried inside the condition, so each call sees the rows as they
    // are then. Rows "3" and "7" read "3, 7", and a query without rows reads as empty text.
    driver.Insist([query = arguments.Text(0), wanted = arguments.Rest(1)]() -> std::string {
        server::Database database{DataFolderEntries::PathOf("server/server.db")};
        server::Rows rows = database.Query(query);
        std::string held;
        for (bool first = true; rows.Next(); first = false)
            held += (first ? "" : ", ") + rows.Text(0);
        return held == wanted ? "" : fmt::format("the server's database holds \"{}\"", held);
    });
}

} // namespace

std::vector<Command> ServerCommands()
{
    return {
        // ChooseServer has read this one before the game started.
        {"network KIND", "own, offline or unreachable; as the first line, or right after a restart",
         [](Driver&, const Arguments&) {}},
        {"connection STATE", "down or up: the network goes or returns while the game runs", SetConnection},
        {"outdate BUNDLE", "makes the downloaded copy an older one, for the next start to find", Outdate},
        {"withhold BUNDLE", "the server stops offering it; the first use counts from the next start", Withhold},
        {"publish BUNDLE", "the server offers it again", Publish},
        {"misstate BUNDLE HOW",
         "the server's manifest gives it a wrong digest (hash), a size one byte too large (size), or its file's own "
         "again (honest); lists beside it a copy as extra/BUNDLE (new), or an entry with a name of 5,000 letters "
         "(long-name) or 2,100 folders (deep), or as many entries beside it as its bound allows of files that nobody "
         "has "
         "(unserved); is followed by 3 MiB of blanks (padded); or is the packaged one again (plain)",
         Misstate},
        {"leave-partial BUNDLE", "leaves a partial download of it, from an earlier run", LeavePartial},
        {"expect-partial-files COUNT", "so many partial downloads lie in the download folder", ExpectPartialFiles},
        {"expect-bundle BUNDLE STATE", "the downloaded copy is current, or outdated", ExpectBundle},
        {"save-elsewhere LEVEL COINS", "another device uploads the player's save with these changes", SaveElsewhere},
        {"expect-server-sql QUERY TEXT...",
         "the first column of the rows that the query finds in the built-in "
         "server's database, joined by commas, reads TEXT",
         ExpectServerSql},
        {"server-sql STATEMENTS",
         "runs SQL on the built-in server's database while it runs: drops tables, deletes rows", ServerSql},
    };
}

} // namespace lorimel::drive
