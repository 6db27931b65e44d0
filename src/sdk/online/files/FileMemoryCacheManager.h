#pragma once

#include "engine/core/OrderedMap.h"
#include "sdk/core/Manager.h"

#include <memory>
#include <string>

namespace lorimel {

/// A whole file, shared by all who asked for it. Null is no file.
using FileBytes = std::shared_ptr<const std::string>;

/// Keeps small files in memory, and lets those go first that were used longest ago. For the main thread only.
class FileMemoryCacheManager final : public Manager<FileMemoryCacheManager> {
public:
    static constexpr std::string_view kFullTypeName = "QuorvinSDK.FileMemoryCacheManager";

    static constexpr std::size_t kMaxMemoryCacheSize = std::size_t{50} << 20;
    /// A file of this size or more is not kept.
    static constexpr std::size_t kMaxSingleFileMemoryCacheSize = std::size_t{5} << 20;

    void AddDataToMemoryCache(const std::string& key, FileBytes data);
    FileBytes GetDataFromMemoryCache(const std::string& key);
    void ClearMemoryCache();
    std::size_t CurrentMemoryCacheSize() const { return currentSize_; }

private:
    FileBytes Take(const std::string& key);

    /// The most recently used comes last.
    OrderedMap<std::string, FileBytes> dataMemoryCache_;
    std::size_t currentSize_ = 0;
};

} // namespace lorimel
