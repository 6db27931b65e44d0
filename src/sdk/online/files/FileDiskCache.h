#pragma once

#include "engine/http/Http.h"

#include <chrono>
#include <filesystem>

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

    explicit FileDiskCache(std::filesystem::path folder) : folder_{std::move(folder)} {}

    /// Deletes what is older than `maxAge`, and then the oldest files until the rest fit.
    void Trim(std::chrono::milliseconds maxAge, std::uintmax_t maxBytes) const;

    std::optional<Entry> Find(const std::string& key) const;
    /// Keeps nothing that the response forbids to keep, or that could never be used again.
    void Store(const std::string& key, const HttpResponse& response) const;

private:
    std::filesystem::path folder_;
};

} // namespace lorimel
