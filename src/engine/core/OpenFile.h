#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace lorimel {

/// A file held open so that stretches of it can be read later, from any thread. What is read is what the file held
/// when it was opened, even after another has been put in its place, for files are replaced whole.
class OpenFile {
public:
    /// Null when there is no such file or it cannot be read.
    static std::shared_ptr<const OpenFile> Open(const std::filesystem::path& path);

    ~OpenFile();
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    std::size_t Size() const { return size_; }

    /// Throws std::runtime_error unless the file holds all of them.
    std::string Read(std::size_t offset, std::size_t size) const;

private:
    OpenFile(int descriptor, std::size_t size, std::string name);

    int descriptor_;
    std::size_t size_;
    std::string name_;
};

} // namespace lorimel
