#pragma once

#include "engine/http/Http.h"

#include <chrono>
#include <filesystem>
#include <stop_token>

namespace lorimel {

/// Fetched files on disk, kept as HTTP allows: one is used without asking for as long as its "max-age" says, and after
/// that only once the server has confirmed it. Keys must be fit to be file names.
class FileDiskCache {
public:
    struct Entry {
        std::string bytes;
        bool isFresh = false;
        /// The headers that ask the server whether the file has changed.
        HttpHeaders conditions;
    };

    /// A file stored longer ago than `maxAge` is never used, whether or not a trim has deleted it yet.
    explicit FileDiskCache(std::filesystem::path folder,
                           std::chrono::milliseconds maxAge = std::chrono::milliseconds::max())
        : folder_{std::move(folder)}, maxAge_{maxAge}
    {
    }

    /// Deletes what is older than `maxAge`, and then the oldest files until the rest fit. What was written since the
    /// trim began is left alone, so that it may go on beside the cache's use; it ends early once `stop` is asked.
    void Trim(std::chrono::milliseconds maxAge, std::uintmax_t maxBytes, const std::stop_token& stop = {}) const;

    std::optional<Entry> Find(const std::string& key) const;
    /// Keeps nothing that the response forbids to keep, or that could never be used again.
    void Store(const std::string& key, const HttpResponse& response) const;

private:
    std::filesystem::path folder_;
    std::chrono::milliseconds maxAge_;
};

} // namespace lorimel
