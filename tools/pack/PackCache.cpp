/*
 * Stores each result in a file named by the hash of its inputs, with a checksum in front that Get
 * verifies before it trusts the rest. A missing, short or damaged file leads to the same path:
 * make the result and publish it.
 */
#include "pack/PackCache.h"

#include "engine/assets/BundleFile.h"
#include "engine/core/Files.h"
#include "sdk/core/crypto/Digest.h"

#include <fmt/format.h>
#include <unistd.h>

#include <fstream>

namespace lorimel::pack {

namespace fs = std::filesystem;

PackCache::PackCache(fs::path folder) : folder_(std::move(folder)) {}

std::string PackCache::Get(std::string_view inputs, const std::function<std::string()>& make) const
{
    const fs::path file = FileOf(inputs);
    if (const std::optional<std::string> stored = ReadFile(file); stored && stored->size() >= sizeof(std::uint32_t)) {
        ByteReader reader(*stored);
        const auto checksum = reader.Read<std::uint32_t>();
        if (checksum == Crc32(reader.Rest()))
            return std::string(reader.Rest());
    }
    std::string result = make();
    ByteWriter checksum;
    checksum.Write(Crc32(result));
    Publish(file, checksum.Take() + result);
    return result;
}

// Looks only for the file, not at its checksum, so Get may still have to make the result again.
bool PackCache::Has(std::string_view inputs) const
{
    return fs::exists(FileOf(inputs));
}

fs::path PackCache::FileOf(std::string_view inputs) const
{
    const std::string hash = HashOf(inputs);
    return folder_ / hash.substr(0, 2) / hash;
}

std::string HashOf(std::string_view bytes)
{
    return Digest::Md5Hex(bytes);
}

void Publish(const fs::path& file, std::string_view bytes)
{
    fs::create_directories(file.parent_path());
    // The thread id keeps simultaneous writers apart, and the draft lies beside its target because
    // a rename works only within one file system.
    const fs::path draft = fmt::format("{}.{}.part", file.string(), gettid());
    std::ofstream out(draft, std::ios::binary);
    out << bytes;
    // Closing flushes the last bytes, so a full disk may show only in the test after it.
    out.close();
    if (!out) {
        fs::remove(draft);
        throw std::runtime_error("cannot write " + file.string());
    }
    fs::rename(draft, file);
}

} // namespace lorimel::pack
