/*
 * Opens a regular file once and serves reads from that descriptor, which the object owns and
 * closes when its last shared pointer goes.
 */
#include "engine/core/OpenFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

namespace lorimel {

std::shared_ptr<const OpenFile> OpenFile::Open(const std::filesystem::path& path)
{
    // Not held up by a FIFO in the file's place, which is refused below.
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0)
        return nullptr;
    struct stat status{};
    // Asked of the descriptor, not the path, so type and size belong to the very file opened, even
    // if the path is replaced meanwhile.
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(descriptor);
        return nullptr;
    }
    return std::shared_ptr<const OpenFile>(
        new OpenFile(descriptor, static_cast<std::size_t>(status.st_size), path.string()));
}

OpenFile::OpenFile(int descriptor, std::size_t size, std::string name)
    : descriptor_(descriptor), size_(size), name_(std::move(name))
{
}

OpenFile::~OpenFile()
{
    close(descriptor_);
}

std::string OpenFile::Read(std::size_t offset, std::size_t size) const
{
    std::string bytes(size, '\0');
    // pread may return fewer bytes than asked, hence the loop; it takes its own offset and moves
    // no shared position, so threads can read at once.
    for (std::size_t done = 0; done < size;) {
        const ssize_t read = pread(descriptor_, bytes.data() + done, size - done, static_cast<off_t>(offset + done));
        if (read <= 0)
            throw std::runtime_error("cannot read " + name_);
        done += static_cast<std::size_t>(read);
    }
    return bytes;
}

} // namespace lorimel
