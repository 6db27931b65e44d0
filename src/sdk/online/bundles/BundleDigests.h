#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace lorimel {

class OpenFile;

/// The digests of the bundles opened from the download folder, taken on another thread so that no frame waits for
/// them. The name that a bundle gives itself and its length are checked where it is opened, for they cost nothing to
/// read; an older copy of exactly the listed length shows only in its digest, which for a large bundle would hold up
/// the frame that opens it.
class BundleDigests {
public:
    struct Taken {
        std::string name;
        /// 32 lower-case hexadecimal digits of the file as it was opened.
        std::string digest;
    };

    /// Has the digest taken of the file that was opened at `path`: once for each file, as the system tells files
    /// apart, however often it is opened.
    static void Watch(const std::string& name, const std::filesystem::path& path, std::shared_ptr<const OpenFile> file);

    /// On the main thread, once a frame: starts the digests watched since, where none are being taken, and gives those
    /// taken since the last call whose file still lies at its path. One replaced since, by a download or a repair, is
    /// watched anew when it is opened.
    static std::vector<Taken> Collect();

    /// At a quit, which does not wait for the digests of every bundle opened: those under way end with the file at
    /// hand, and a file that they did not reach is watched anew when it is opened again.
    static void Stop();

    /// Forgets every file watched, for a test.
    static void Reset();
};

} // namespace lorimel
