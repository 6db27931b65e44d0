#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace lorimel::pack {

/// Keeps the results of slow work on disk, by the hash of what went into it. Any number of threads and processes may
/// share a folder: a result appears whole or not at all, and a damaged one is made again.
class PackCache {
public:
    explicit PackCache(std::filesystem::path folder);

    /// `inputs` must hold everything that the result depends on, a version of the code that makes it included.
    std::string Get(std::string_view inputs, const std::function<std::string()>& make) const;

    bool Has(std::string_view inputs) const;

private:
    std::filesystem::path FileOf(std::string_view inputs) const;

    std::filesystem::path folder_;
};

/// 32 hexadecimal digits.
std::string HashOf(std::string_view bytes);

/// Replaces a file in one step, so that no reader sees half of it. Makes its folder when needed.
void Publish(const std::filesystem::path& file, std::string_view bytes);

} // namespace lorimel::pack
