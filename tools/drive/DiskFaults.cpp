// A full disk as the game meets one, and a file that the disk refuses to replace. The kernel stops a file from growing
// past the process's limit with EFBIG, which is a file too large, not a disk without room: while the disk is full,
// every call that writes or flushes says ENOSPC in its place, as a disk with no free blocks does, and the disk's free
// space reads as none. These calls stand in for the C library's for the whole process, SQLite's and the built-in
// server's too, and pass every other call on unchanged.
#include "drive/Harms.h"

#include <climits>
#include <dlfcn.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/resource.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <sys/uio.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <mutex>
#include <stdexcept>
#include <string>

namespace lorimel::drive {
namespace {

/// The longest that a file may grow while the disk is full. The preferences' small index file can still be
/// rewritten, as on a disk with no free blocks, while their journal cannot grow.
constexpr rlim_t kLongestFile = 64 * 1024;

enum class Fullness { Unknown, Free, Full };

std::atomic<Fullness> fullness = Fullness::Unknown;

/// A restart keeps the limit, and with it the full disk.
bool Full()
{
    Fullness now = fullness.load(std::memory_order_relaxed);
    if (now == Fullness::Unknown) {
        rlimit limit{};
        now =
            ::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur == kLongestFile ? Fullness::Full : Fullness::Free;
        fullness.store(now, std::memory_order_relaxed);
    }
    return now == Fullness::Full;
}

template <class Function>
Function* Real(const char* name)
{
    return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
}

/// What a call that failed for want of room says; `failed` is whether it failed, and errno is its reason.
template <class Result>
Result AsOnAFullDisk(Result result, bool failed)
{
    if (failed && errno == EFBIG && Full())
        errno = ENOSPC;
    return result;
}

/// The error number that a call gives as its result, as posix_fallocate does.
int NumberAsOnAFullDisk(int number)
{
    return number == EFBIG && Full() ? ENOSPC : number;
}

template <class Volume>
void NoRoomOn(Volume& volume)
{
    if (!Full())
        return;
    volume.f_bfree = 0;
    volume.f_bavail = 0;
}

/// The file that nothing may be renamed over, and why; empty for none.
struct Refusal {
    std::mutex mutex;
    std::string path;
    int error = 0;
};

Refusal& Refused()
{
    static Refusal refusal;
    return refusal;
}

/// The error that renaming over `to` meets, or 0.
int RefusalOf(const char* to)
{
    Refusal& refusal = Refused();
    const std::lock_guard lock{refusal.mutex};
    if (refusal.path.empty() || !to)
        return 0;
    char resolved[PATH_MAX];
    const std::string folder = std::filesystem::path{to}.parent_path().string();
    if (!::realpath(folder.empty() ? "." : folder.c_str(), resolved))
        return 0;
    const std::string whole = std::string{resolved} + "/" + std::filesystem::path{to}.filename().string();
    return whole == refusal.path ? refusal.error : 0;
}

} // namespace

void RefuseToReplace(const std::filesystem::path& file, int error)
{
    Refusal& refusal = Refused();
    const std::lock_guard lock{refusal.mutex};
    refusal.path.clear();
    refusal.error = error;
    if (error == 0)
        return;
    std::error_code failed;
    const std::filesystem::path folder = std::filesystem::canonical(file.parent_path(), failed);
    if (failed)
        throw std::runtime_error("there is no folder " + file.parent_path().string());
    refusal.path = (folder / file.filename()).string();
}

void FillTheDisk(bool full)
{
    // Without this the first write past the limit would end the process.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{full ? kLongestFile : RLIM_INFINITY, RLIM_INFINITY};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
        throw std::runtime_error("cannot limit the size of files");
    fullness = full ? Fullness::Full : Fullness::Free;
}

} // namespace lorimel::drive

using lorimel::drive::AsOnAFullDisk;
using lorimel::drive::NoRoomOn;
using lorimel::drive::NumberAsOnAFullDisk;
using lorimel::drive::Real;
using lorimel::drive::RefusalOf;

extern "C" {

ssize_t write(int descriptor, const void* bytes, size_t count)
{
    static auto* real = Real<decltype(::write)>("write");
    const ssize_t written = real(descriptor, bytes, count);
    return AsOnAFullDisk(written, written < 0);
}

ssize_t pwrite(int descriptor, const void* bytes, size_t count, off_t offset)
{
    static auto* real = Real<decltype(::pwrite)>("pwrite");
    const ssize_t written = real(descriptor, bytes, count, offset);
    return AsOnAFullDisk(written, written < 0);
}

ssize_t pwrite64(int descriptor, const void* bytes, size_t count, off64_t offset)
{
    static auto* real = Real<decltype(::pwrite64)>("pwrite64");
    const ssize_t written = real(descriptor, bytes, count, offset);
    return AsOnAFullDisk(written, written < 0);
}

ssize_t writev(int descriptor, const iovec* pieces, int count)
{
    static auto* real = Real<decltype(::writev)>("writev");
    const ssize_t written = real(descriptor, pieces, count);
    return AsOnAFullDisk(written, written < 0);
}

ssize_t pwritev(int descriptor, const iovec* pieces, int count, off_t offset)
{
    static auto* real = Real<decltype(::pwritev)>("pwritev");
    const ssize_t written = real(descriptor, pieces, count, offset);
    return AsOnAFullDisk(written, written < 0);
}

int ftruncate(int descriptor, off_t length)
{
    static auto* real = Real<decltype(::ftruncate)>("ftruncate");
    const int result = real(descriptor, length);
    return AsOnAFullDisk(result, result != 0);
}

int ftruncate64(int descriptor, off64_t length)
{
    static auto* real = Real<decltype(::ftruncate64)>("ftruncate64");
    const int result = real(descriptor, length);
    return AsOnAFullDisk(result, result != 0);
}

int fallocate(int descriptor, int mode, off_t offset, off_t length)
{
    static auto* real = Real<decltype(::fallocate)>("fallocate");
    const int result = real(descriptor, mode, offset, length);
    return AsOnAFullDisk(result, result != 0);
}

int posix_fallocate(int descriptor, off_t offset, off_t length)
{
    static auto* real = Real<decltype(::posix_fallocate)>("posix_fallocate");
    return NumberAsOnAFullDisk(real(descriptor, offset, length));
}

ssize_t copy_file_range(int from, off64_t* fromOffset, int to, off64_t* toOffset, size_t count, unsigned flags)
{
    static auto* real = Real<decltype(::copy_file_range)>("copy_file_range");
    const ssize_t copied = real(from, fromOffset, to, toOffset, count, flags);
    return AsOnAFullDisk(copied, copied < 0);
}

int rename(const char* from, const char* to)
{
    static auto* real = Real<decltype(::rename)>("rename");
    if (const int error = RefusalOf(to)) {
        errno = error;
        return -1;
    }
    return real(from, to);
}

// Streams of the C library write through calls of their own, which the ones above never see: a buffered stream
// finds the full disk where it flushes or closes.
size_t fwrite(const void* bytes, size_t size, size_t count, FILE* stream)
{
    static auto* real = Real<decltype(::fwrite)>("fwrite");
    const size_t written = real(bytes, size, count, stream);
    return AsOnAFullDisk(written, written < count);
}

int fflush(FILE* stream)
{
    static auto* real = Real<decltype(::fflush)>("fflush");
    const int result = real(stream);
    return AsOnAFullDisk(result, result != 0);
}

int fclose(FILE* stream)
{
    static auto* real = Real<decltype(::fclose)>("fclose");
    const int result = real(stream);
    return AsOnAFullDisk(result, result != 0);
}

int statvfs(const char* path, struct statvfs* volume)
{
    static auto* real = Real<decltype(::statvfs)>("statvfs");
    const int result = real(path, volume);
    if (result == 0)
        NoRoomOn(*volume);
    return result;
}

int fstatvfs(int descriptor, struct statvfs* volume)
{
    static auto* real = Real<decltype(::fstatvfs)>("fstatvfs");
    const int result = real(descriptor, volume);
    if (result == 0)
        NoRoomOn(*volume);
    return result;
}

int statfs(const char* path, struct statfs* volume)
{
    static auto* real = Real<decltype(::statfs)>("statfs");
    const int result = real(path, volume);
    if (result == 0)
        NoRoomOn(*volume);
    return result;
}

int fstatfs(int descriptor, struct statfs* volume)
{
    static auto* real = Real<decltype(::fstatfs)>("fstatfs");
    const int result = real(descriptor, volume);
    if (result == 0)
        NoRoomOn(*volume);
    return result;
}

} // extern "C"
