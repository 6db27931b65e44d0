/*
 * Gives the bundle code its file chores: deciphering, MD5 digests as raw bytes or as text, and
 * emptying a folder while sparing what was set aside.
 */
#include "sdk/online/bundles/AssetUtils.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/SetAside.h"
#include "sdk/core/crypto/Digest.h"
#include "sdk/core/device/QuorvinNativeBridge.h"

namespace lorimel {

namespace fs = std::filesystem;

std::optional<std::string> AssetUtils::RijndaelDecryptFile(const fs::path& filePath)
{
    if (!fs::exists(filePath))
        return std::nullopt;
    return QuorvinNativeBridge::DecryptFile(filePath);
}

std::optional<std::string> AssetUtils::BuildFileMd5(const fs::path& filename)
{
    std::optional<std::string> digest = Digest::FileMd5Hex(filename);
    if (!digest)
        Log::Warning("cannot read {} for its digest", filename.string());
    return digest;
}

std::string AssetUtils::CreateMD5(std::string_view data)
{
    return Digest::Md5(data);
}

std::string AssetUtils::FormatMD5(std::string_view data)
{
    std::string digits;
    for (const unsigned char byte : data)
        digits += fmt::format("{:02x}", byte);
    // The bytes 0x0f 0xa0 become "0fa0". The padding keeps two digits for each byte, so a digest
    // of 16 bytes gives 32.
    return digits;
}

void AssetUtils::Empty(const fs::path& directory)
{
    // Listed in full before anything is deleted, since a directory iterator need not notice
    // changes made while it runs. A missing folder throws here.
    const std::vector<fs::path> entries(fs::directory_iterator(directory), fs::directory_iterator{});
    for (const fs::path& entry : entries) {
        // What was set aside is kept for whoever wants to see what went wrong, and so is the folder that holds it.
        if (IsSetAside(entry.filename().string()))
            continue;
        // The status of the link itself is asked for, so a link to a folder is removed and its
        // target left alone.
        if (fs::is_directory(fs::symlink_status(entry))) {
            Empty(entry);
            if (fs::is_empty(entry))
                fs::remove(entry);
        } else {
            fs::remove(entry);
        }
    }
}

} // namespace lorimel
