/*
 * Reads, writes, copies and hashes whole files. Text goes through Decode, which turns UTF-16 into
 * UTF-8 by the byte-order mark, whereas hashing works on the raw bytes. Both ways of writing make
 * the parent folders first and report failure by throwing; CopyFiles and ExportLog wrap their work
 * in Attempt instead.
 */
#include "framework/assets/AssetUtil.h"

#include "engine/core/Files.h"
#include "engine/host/Application.h"
#include "engine/host/DataFolderEntries.h"
#include "framework/util/Attempt.h"
#include "sdk/core/crypto/Digest.h"

#include <boost/locale/encoding_utf.hpp>

#include <fmt/format.h>

#include <fstream>

namespace lorimel {

namespace fs = std::filesystem;

namespace {

// Joins each pair of bytes into one UTF-16 unit, then converts the whole to UTF-8. In
// little-endian order the bytes 41 00 give high 00 and low 41, so the unit 0x0041, "A". A single
// byte left at the end is dropped.
std::string FromUtf16(std::string_view bytes, bool bigEndian)
{
    std::u16string units;
    for (; bytes.size() >= 2; bytes.remove_prefix(2)) {
        // Without the unsigned cast, a byte of 0x80 or more could be sign-extended where char is
        // signed, and would spoil the other half of the unit.
        const auto high = static_cast<unsigned char>(bytes[bigEndian ? 0 : 1]);
        const auto low = static_cast<unsigned char>(bytes[bigEndian ? 1 : 0]);
        units.push_back(static_cast<char16_t>(high << 8 | low));
    }
    return boost::locale::conv::utf_to_utf<char>(units);
}

std::string Decode(std::string_view bytes)
{
    constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
    constexpr std::string_view kLittleEndianMark = "\xFF\xFE";
    constexpr std::string_view kBigEndianMark = "\xFE\xFF";

    // Both UTF-16 marks are two bytes long, so one size serves for either. Text without a mark
    // passes through unchanged as UTF-8, with no check that it is valid.
    if (bytes.starts_with(kLittleEndianMark) || bytes.starts_with(kBigEndianMark))
        return FromUtf16(bytes.substr(kBigEndianMark.size()), bytes.starts_with(kBigEndianMark));
    return std::string{bytes.substr(bytes.starts_with(kUtf8Mark) ? kUtf8Mark.size() : 0)};
}

void CopyTree(const fs::path& from, const fs::path& to)
{
    // Made before the entries are visited, so empty folders are copied too.
    fs::create_directories(to);
    for (const fs::directory_entry& entry : fs::directory_iterator{from}) {
        const fs::path copy = to / entry.path().filename();
        // Folders are tested first, so the ".lab" filter applies to files alone: a folder with
        // that ending is still copied.
        if (entry.is_directory())
            CopyTree(entry, copy);
        else if (entry.path().extension() != ".lab")
            CopyForOwner(entry, copy);
    }
}

} // namespace

std::optional<std::string> AssetUtil::ReadTextFromLocal(const Path& path)
{
    // Anything but a regular file, such as a folder, counts as missing here. Past this point a
    // failed read is an error and throws, so callers can tell the two cases apart.
    if (!FileExistAtPersistent(path))
        return std::nullopt;
    const std::optional<std::string> bytes = ReadFile(path);
    if (!bytes)
        throw std::runtime_error("cannot read " + path.string());
    return Decode(*bytes);
}

bool AssetUtil::FileExistAtPersistent(const Path& filePath)
{
    // The overload with an error code does not throw: a path that cannot be examined simply gives
    // false.
    std::error_code ignored;
    return fs::is_regular_file(filePath, ignored);
}

void AssetUtil::SaveBytesToPersistent(const Path& filePath, std::string_view bytes)
{
    // Holds the first failure of the two steps. The write is skipped when the folders could not be
    // made, and the one throw below serves both.
    std::optional<FileFailure> failure = DataFolderEntries::MakeFoldersFor(filePath);
    if (!failure)
        failure = WriteWholeFile(filePath, bytes);
    if (failure)
        throw std::runtime_error(fmt::format("cannot write {}: {}", failure->path.string(), failure->error.message()));
}

void AssetUtil::AppendTextToPersistent(const Path& filePath, std::string_view text)
{
    if (const std::optional<FileFailure> failure = DataFolderEntries::MakeFoldersFor(filePath))
        throw std::runtime_error("cannot append to " + filePath.string() + ": " + failure->error.message());
    // A FIFO in its place would hold the game up, and a second name would take the lines elsewhere.
    if (const std::optional<FileFailure> failure = MakeWayFor(filePath, EntryKind::File, filePath.parent_path()))
        throw std::runtime_error("cannot append to " + filePath.string() + ": " + failure->error.message());
    std::ofstream file{filePath, std::ios::binary | std::ios::app};
    // Flushed before the test, because text still in the buffer would be written only in the
    // destructor, which reports no failure.
    if (!(file << text << std::flush))
        throw std::runtime_error("cannot append to " + filePath.string());
}

bool AssetUtil::CopyFiles(const Path& sourcePath, const Path& savePath)
{
    return Attempt([&] {
        CopyTree(sourcePath, savePath);
        return true;
    });
}

std::string AssetUtil::GetMD5FromFile(const Path& fileName)
{
    const std::optional<std::string> bytes = ReadFile(fileName);
    // The digest covers any byte-order mark as well, since nothing is decoded.
    return bytes ? Digest::Md5Hex(*bytes) : std::string{};
}

void AssetUtil::ExportLog(const std::string& content, const std::string& logName)
{
    const Path file = DataFolderEntries::PathOf("Logs") / (logName + ".txt");
    Attempt([&] { AppendTextToPersistent(file, content + "\n"); }, "exception ");
}

} // namespace lorimel
