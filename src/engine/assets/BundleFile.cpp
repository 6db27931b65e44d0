/*
 * Reads and writes the bundle container. Parsing checks the signature, then the checksum, and only
 * then walks the entries, so altered bytes are refused before their lengths are followed.
 * Everything parsed is a view, so the caller's buffer must outlive the result.
 */
#include "engine/assets/BundleFile.h"

#include <zlib.h>

namespace lorimel {
namespace {

/// The digit is the version of the format.
constexpr std::string_view kSignature = "LorimelBundle1\n";

} // namespace

std::uint32_t Crc32(std::string_view bytes)
{
    // Unlike `crc32`, `crc32_z` takes its length as a size_t, so a long buffer's size is not cut.
    return static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

BundleFile BundleFile::Parse(std::string_view bytes)
{
    if (!bytes.starts_with(kSignature))
        throw AssetError("not a bundle");
    ByteReader reader(bytes.substr(kSignature.size()));
    const auto checksum = reader.Read<std::uint32_t>();
    if (checksum != Crc32(reader.Rest()))
        throw AssetError("the bundle is damaged");

    BundleFile file;
    file.name = reader.ReadText();
    while (!reader.Rest().empty()) {
        BundleEntry& entry = file.entries.emplace_back();
        entry.path = reader.ReadText();
        entry.kind = reader.ReadText();
        entry.bytes = reader.ReadText();
        entry.links = reader.ReadText();
        entry.checksum = reader.Read<std::uint32_t>();
    }
    return file;
}

std::string_view BundleFile::NameOf(std::string_view bytes)
{
    if (!bytes.starts_with(kSignature))
        throw AssetError("not a bundle");
    ByteReader reader(bytes.substr(kSignature.size()));
    // Steps over the checksum without comparing it, so a damaged bundle may still give a name.
    reader.Read<std::uint32_t>();
    return reader.ReadText();
}

std::string BundleFile::Serialize() const
{
    ByteWriter body;
    body.WriteText(name);
    for (const BundleEntry& entry : entries) {
        body.WriteText(entry.path);
        body.WriteText(entry.kind);
        body.WriteText(entry.bytes);
        body.WriteText(entry.links);
        // Taken from the bytes themselves; the entry's `checksum` field is ignored.
        body.Write(Crc32(entry.bytes));
    }
    const std::string bytes = body.Take();

    ByteWriter checksum;
    checksum.Write(Crc32(bytes));
    // The signature's 15 bytes come first, then the checksum in 4, so the body starts at byte 19.
    return std::string(kSignature) + checksum.Take() + bytes;
}

} // namespace lorimel
