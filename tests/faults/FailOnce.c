/* Preloaded into the game (LD_PRELOAD), fails one call that changes a file under a folder, once, as a disk might, or
 * every such call from it on.
 *
 *     LORIMEL_FAIL_FOLDER   only writes, syncs, renames and truncations of what lies in this folder count
 *     LORIMEL_FAIL_AT       the count of the call that fails; 0 or none fails nothing, and only counts
 *     LORIMEL_FAIL_ERROR    EIO (the default), ENOSPC, or another reason a disk gives: EDQUOT, EFBIG, EROFS, EACCES,
 *                           EPERM, ENAMETOOLONG
 *     LORIMEL_FAIL_ON       1: that call and every later one fail, as on a disk that stays full or read-only
 *     LORIMEL_FAIL_LOG      a file that gets a line for each call counted: "N kind path [to]", and "N failed"
 *
 * The count is of one process: a start is a process of its own. A sweep counts the calls of a clean run first, then
 * fails each in turn. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdarg.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

static char folder[PATH_MAX];
static size_t folderLength;
static long failAt;
static int failOn;
static int failError = EIO;
static int logFile = -1;
static atomic_long counted;
static atomic_int ready;
static atomic_flag starting = ATOMIC_FLAG_INIT;

static ssize_t (*realWrite)(int, const void*, size_t);
static ssize_t (*realPwrite)(int, const void*, size_t, off_t);
static ssize_t (*realPwrite64)(int, const void*, size_t, off_t);
static ssize_t (*realWritev)(int, const struct iovec*, int);
static ssize_t (*realPwritev)(int, const struct iovec*, int, off_t);
static ssize_t (*realPwritev64)(int, const struct iovec*, int, off_t);
static int (*realFsync)(int);
static int (*realFdatasync)(int);
static int (*realRename)(const char*, const char*);
static int (*realRenameat)(int, const char*, int, const char*);
static int (*realRenameat2)(int, const char*, int, const char*, unsigned);
static int (*realTruncate)(const char*, off_t);
static int (*realTruncate64)(const char*, off_t);
static int (*realFtruncate)(int, off_t);
static int (*realFtruncate64)(int, off_t);

static const struct {
    const char* name;
    int number;
} kReasons[] = {
    {"EIO", EIO},     {"ENOSPC", ENOSPC}, {"EDQUOT", EDQUOT}, {"EFBIG", EFBIG},
    {"EROFS", EROFS}, {"EACCES", EACCES}, {"EPERM", EPERM},   {"ENAMETOOLONG", ENAMETOOLONG},
};

static const char* NameOf(int number)
{
    for (size_t reason = 0; reason < sizeof kReasons / sizeof kReasons[0]; ++reason)
        if (kReasons[reason].number == number)
            return kReasons[reason].name;
    return "EIO";
}

static void Start(void)
{
    if (atomic_load(&ready))
        return;
    /* Another thread may be starting: it takes only a moment. */
    while (atomic_flag_test_and_set(&starting))
        if (atomic_load(&ready))
            return;
    if (!atomic_load(&ready)) {
        realWrite = dlsym(RTLD_NEXT, "write");
        realPwrite = dlsym(RTLD_NEXT, "pwrite");
        realPwrite64 = dlsym(RTLD_NEXT, "pwrite64");
        realWritev = dlsym(RTLD_NEXT, "writev");
        realPwritev = dlsym(RTLD_NEXT, "pwritev");
        realPwritev64 = dlsym(RTLD_NEXT, "pwritev64");
        realFsync = dlsym(RTLD_NEXT, "fsync");
        realFdatasync = dlsym(RTLD_NEXT, "fdatasync");
        realRename = dlsym(RTLD_NEXT, "rename");
        realRenameat = dlsym(RTLD_NEXT, "renameat");
        realRenameat2 = dlsym(RTLD_NEXT, "renameat2");
        realTruncate = dlsym(RTLD_NEXT, "truncate");
        realTruncate64 = dlsym(RTLD_NEXT, "truncate64");
        realFtruncate = dlsym(RTLD_NEXT, "ftruncate");
        realFtruncate64 = dlsym(RTLD_NEXT, "ftruncate64");
        const char* named = getenv("LORIMEL_FAIL_FOLDER");
        if (named && realpath(named, folder))
            folderLength = strlen(folder);
        const char* at = getenv("LORIMEL_FAIL_AT");
        failAt = at ? atol(at) : 0;
        const char* on = getenv("LORIMEL_FAIL_ON");
        failOn = on && strcmp(on, "1") == 0;
        const char* error = getenv("LORIMEL_FAIL_ERROR");
        for (size_t reason = 0; error && reason < sizeof kReasons / sizeof kReasons[0]; ++reason)
            if (strcmp(error, kReasons[reason].name) == 0)
                failError = kReasons[reason].number;
        const char* log = getenv("LORIMEL_FAIL_LOG");
        if (log)
            logFile = open(log, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        atomic_store(&ready, 1);
    }
}

static int IsUnder(const char* resolved)
{
    return folderLength > 0 && strncmp(resolved, folder, folderLength) == 0 &&
           (resolved[folderLength] == '/' || resolved[folderLength] == '\0');
}

/* The path that a descriptor was opened at; empty for a pipe, a socket or a terminal. */
static void PathOfDescriptor(int descriptor, char* path)
{
    char link[64];
    snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
    const ssize_t length = readlink(link, path, PATH_MAX - 1);
    path[length > 0 ? length : 0] = '\0';
}

/* `name` made absolute by its folder, which must be there; a file that is not there yet is fine. */
static void PathOfName(int folderDescriptor, const char* name, char* path)
{
    char whole[PATH_MAX * 2];
    if (name[0] == '/') {
        snprintf(whole, sizeof whole, "%s", name);
    } else {
        char base[PATH_MAX];
        if (folderDescriptor == AT_FDCWD) {
            if (!getcwd(base, sizeof base))
                base[0] = '\0';
        } else {
            PathOfDescriptor(folderDescriptor, base);
        }
        snprintf(whole, sizeof whole, "%s/%s", base, name);
    }
    char* slash = strrchr(whole, '/');
    path[0] = '\0';
    if (!slash)
        return;
    *slash = '\0';
    char parent[PATH_MAX];
    if (realpath(whole[0] ? whole : "/", parent))
        snprintf(path, PATH_MAX, "%s/%s", strcmp(parent, "/") == 0 ? "" : parent, slash + 1);
}

static void Note(long count, const char* kind, const char* path, const char* to)
{
    if (logFile < 0)
        return;
    char line[PATH_MAX * 2 + 64];
    const int length = to ? snprintf(line, sizeof line, "%ld %s %s %s\n", count, kind, path, to)
                          : snprintf(line, sizeof line, "%ld %s %s\n", count, kind, path);
    if (length > 0)
        realWrite(logFile, line, (size_t)length < sizeof line ? (size_t)length : sizeof line - 1);
}

/* Counts a call on `path` (and `to`) when it lies in the folder; true when this is the one to fail. */
static int Fails(const char* kind, const char* path, const char* to)
{
    if (!IsUnder(path) && !(to && IsUnder(to)))
        return 0;
    const int saved = errno;
    const long count = atomic_fetch_add(&counted, 1) + 1;
    Note(count, kind, path, to);
    const int failing = failAt > 0 && (failOn ? count >= failAt : count == failAt);
    if (failing) {
        char text[32];
        snprintf(text, sizeof text, "failed %s", NameOf(failError));
        Note(count, text, path, NULL);
    }
    errno = saved;
    return failing;
}

static int DescriptorFails(const char* kind, int descriptor)
{
    Start();
    if (folderLength == 0 || descriptor <= STDERR_FILENO || descriptor == logFile)
        return 0;
    char path[PATH_MAX];
    PathOfDescriptor(descriptor, path);
    return Fails(kind, path, NULL);
}

static int NamesFail(const char* kind, int fromFolder, const char* from, int toFolder, const char* to)
{
    Start();
    if (folderLength == 0)
        return 0;
    char fromPath[PATH_MAX];
    char toPath[PATH_MAX];
    PathOfName(fromFolder, from, fromPath);
    if (to)
        PathOfName(toFolder, to, toPath);
    return Fails(kind, fromPath, to ? toPath : NULL);
}

#define FAIL(result)                                                                                                   \
    do {                                                                                                               \
        errno = failError;                                                                                             \
        return result;                                                                                                 \
    } while (0)

ssize_t write(int descriptor, const void* bytes, size_t count)
{
    if (DescriptorFails("write", descriptor))
        FAIL(-1);
    return realWrite(descriptor, bytes, count);
}

ssize_t pwrite(int descriptor, const void* bytes, size_t count, off_t offset)
{
    if (DescriptorFails("write", descriptor))
        FAIL(-1);
    return realPwrite(descriptor, bytes, count, offset);
}

ssize_t pwrite64(int descriptor, const void* bytes, size_t count, off_t offset)
{
    if (DescriptorFails("write", descriptor))
        FAIL(-1);
    return realPwrite64(descriptor, bytes, count, offset);
}

ssize_t writev(int descriptor, const struct iovec* pieces, int count)
{
    if (DescriptorFails("write", descriptor))
        FAIL(-1);
    return realWritev(descriptor, pieces, count);
}

ssize_t pwritev(int descriptor, const struct iovec* pieces, int count, off_t offset)
{
    if (DescriptorFails("write", descriptor))
        FAIL(-1);
    return realPwritev(descriptor, pieces, count, offset);
}

ssize_t pwritev64(int descriptor, const struct iovec* pieces, int count, off_t offset)
{
    if (DescriptorFails("write", descriptor))
        FAIL(-1);
    return realPwritev64(descriptor, pieces, count, offset);
}

int fsync(int descriptor)
{
    if (DescriptorFails("sync", descriptor))
        FAIL(-1);
    return realFsync(descriptor);
}

int fdatasync(int descriptor)
{
    if (DescriptorFails("sync", descriptor))
        FAIL(-1);
    return realFdatasync(descriptor);
}

int rename(const char* from, const char* to)
{
    if (NamesFail("rename", AT_FDCWD, from, AT_FDCWD, to))
        FAIL(-1);
    return realRename(from, to);
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to)
{
    if (NamesFail("rename", fromFolder, from, toFolder, to))
        FAIL(-1);
    return realRenameat(fromFolder, from, toFolder, to);
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags)
{
    if (NamesFail("rename", fromFolder, from, toFolder, to))
        FAIL(-1);
    return realRenameat2(fromFolder, from, toFolder, to, flags);
}

int truncate(const char* path, off_t length)
{
    if (NamesFail("truncate", AT_FDCWD, path, AT_FDCWD, NULL))
        FAIL(-1);
    return realTruncate(path, length);
}

int truncate64(const char* path, off_t length)
{
    if (NamesFail("truncate", AT_FDCWD, path, AT_FDCWD, NULL))
        FAIL(-1);
    return realTruncate64(path, length);
}

int ftruncate(int descriptor, off_t length)
{
    if (DescriptorFails("truncate", descriptor))
        FAIL(-1);
    return realFtruncate(descriptor, length);
}

int ftruncate64(int descriptor, off_t length)
{
    if (DescriptorFails("truncate", descriptor))
        FAIL(-1);
    return realFtruncate64(descriptor, length);
}
