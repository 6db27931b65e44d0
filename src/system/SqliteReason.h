/// The system's reason for a failure of SQLite, for the preferences and the server's database alike.
#pragma once

#include <filesystem>
#include <system_error>

struct sqlite3;

namespace lorimel {

/// Why SQLite's call on `file` failed with `status`, as the system tells it: the error number that SQLite kept, else
/// the one left by its last call, else what the system answers when the file and its folder are tried for writing
/// now. `lastErrno` is errno as it stood right after the failed call. A full database whose disk has room has reached
/// its own bound (EFBIG); only a failure that the system explains no further is an input or output error. Without
/// `file`, the handle's own file is tried.
std::error_code SqliteReason(sqlite3* handle, int status, int lastErrno, std::filesystem::path file = {});

} // namespace lorimel
