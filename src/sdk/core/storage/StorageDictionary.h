#pragma once

#include "engine/core/OrderedMap.h"
#include "sdk/core/storage/StorageChange.h"

#include <stdexcept>

namespace lorimel {

/// A map in the save, in insertion order, which reports every change.
///
/// Records are held as `std::shared_ptr`, so one that is kept stays valid after its entry has gone.
template <class K, class V>
class StorageDictionary {
public:
    explicit StorageDictionary(SaveTiming timing = SaveTiming::Soon) : timing_(timing) {}
    StorageDictionary(const StorageDictionary&) = delete;
    StorageDictionary& operator=(const StorageDictionary&) = delete;

    bool SyncForce() const { return timing_ == SaveTiming::AtOnce; }
    void SetSyncForce(bool force) { timing_ = force ? SaveTiming::AtOnce : SaveTiming::Soon; }

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    int Count() const { return static_cast<int>(entries_.size()); }
    bool Empty() const { return entries_.empty(); }
    bool ContainsKey(const K& key) const { return entries_.contains(key); }

    /// Throws for a missing key.
    const V& operator[](const K& key) const { return entries_.at(key); }
    V GetOr(const K& key, V fallback = {}) const { return ContainsKey(key) ? entries_.at(key) : fallback; }

    /// The value, or the record itself, as a result that may be tested. Not to be kept.
    auto Find(const K& key) const
    {
        if constexpr (requires { typename V::element_type; })
            return Checked<typename V::element_type>{GetOr(key).get()};
        else
            return entries_.Find(key);
    }

    /// Throws for a key that is there already.
    void Add(const K& key, V value)
    {
        if (ContainsKey(key))
            throw std::invalid_argument("The saved dictionary has that key already");
        Set(key, std::move(value));
    }

    void Set(const K& key, V value)
    {
        if (const auto held = entries_.Find(key); held && *held == value)
            return;
        entries_[key] = std::move(value);
        OnStorageChanged(timing_);
    }

    /// Like `Clear`, it counts as a change even when nothing goes.
    bool Remove(const K& key)
    {
        WarnOfStorageDeletion();
        OnStorageChanged(timing_);
        return entries_.erase(key);
    }

    void Clear()
    {
        WarnOfStorageDeletion();
        entries_.clear();
        OnStorageChanged(timing_);
    }

private:
    template <class, class>
    friend struct StorageDictionaryType;

    OrderedMap<K, V> entries_;
    SaveTiming timing_;
};

} // namespace lorimel
