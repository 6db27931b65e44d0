/*
 * Keeps shared files within a byte budget: adding or reading an entry moves it to the back of the
 * map, and room is made from the front.
 */
#include "sdk/online/files/FileMemoryCacheManager.h"

namespace lorimel {

void FileMemoryCacheManager::AddDataToMemoryCache(const std::string& key, FileBytes data)
{
    if (!data || key.empty() || data->size() >= kMaxSingleFileMemoryCacheSize)
        return;
    Take(key);
    // With 48 MiB held, a 4 MiB file evicts until at most 46 remain; an empty map always has room
    // for one.
    while (currentSize_ + data->size() > kMaxMemoryCacheSize)
        Take(std::string{dataMemoryCache_.begin()->first});
    currentSize_ += data->size();
    dataMemoryCache_[key] = std::move(data);
}

FileBytes FileMemoryCacheManager::GetDataFromMemoryCache(const std::string& key)
{
    FileBytes data = Take(key);
    // A miss passes null, which is ignored.
    AddDataToMemoryCache(key, data);
    return data;
}

void FileMemoryCacheManager::ClearMemoryCache()
{
    dataMemoryCache_.clear();
    currentSize_ = 0;
}

FileBytes FileMemoryCacheManager::Take(const std::string& key)
{
    if (!dataMemoryCache_.contains(key))
        return nullptr;
    FileBytes data = dataMemoryCache_.at(key);
    dataMemoryCache_.erase(key);
    currentSize_ -= data->size();
    return data;
}

} // namespace lorimel
