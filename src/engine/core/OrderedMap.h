/*
 * Entries live in a linked list that sets the walking order, while a hash index maps each key to
 * its list node. Lookups go through the index and iteration goes through the list, so both must
 * hold the same keys. Insertion and removal therefore update the two together, and copying
 * rebuilds the index, because copied iterators would still point into the source's list.
 */
#pragma once

#include "engine/core/Checked.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <list>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace lorimel {

/// A hash map that is walked in insertion order, so that a seeded game never depends on hashing.
/// References to values stay valid until their entry is removed.
template <class Key, class Value, class Hash = std::hash<Key>>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<const Key, Value>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) : entries_(entries) { Reindex(); }
    OrderedMap(const OrderedMap& other) : entries_(other.entries_) { Reindex(); }
    OrderedMap(OrderedMap&&) = default;

    // Taking the argument by value finishes any copy before this map changes. Swapping lists keeps
    // iterators valid, so each index still fits the list it travels with.
    OrderedMap& operator=(OrderedMap other)
    {
        entries_.swap(other.entries_);
        index_.swap(other.index_);
        return *this;
    }

    /// The value under `key`, added at the end when it is new.
    Value& operator[](const Key& key)
    {
        if (const auto found = index_.find(key); found != index_.end())
            return found->second->second;
        // Builds the value in place from no arguments, so an int starts at 0 and Value need not be
        // copyable or movable.
        entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(key), std::tuple<>{});
        index_.emplace(key, std::prev(entries_.end()));
        return entries_.back().second;
    }

    Value& at(const Key& key) { return index_.at(key)->second; }
    const Value& at(const Key& key) const { return index_.at(key)->second; }

    Checked<Value> Find(const Key& key)
    {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &found->second->second;
    }

    Checked<const Value> Find(const Key& key) const { return const_cast<OrderedMap*>(this)->Find(key); }

    bool erase(const Key& key)
    {
        const auto found = index_.find(key);
        if (found == index_.end())
            return false;
        // Copied out first, since erasing from the index invalidates `found`.
        const iterator entry = found->second;
        index_.erase(found);
        entries_.erase(entry);
        return true;
    }

    void clear()
    {
        index_.clear();
        entries_.clear();
    }

    bool contains(const Key& key) const { return index_.contains(key); }
    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

private:
    // Keeps the first of duplicate keys: {a:1, b:2, a:3} becomes {a:1, b:2}.
    void Reindex()
    {
        for (auto entry = entries_.begin(); entry != entries_.end();)
            entry = index_.emplace(entry->first, entry).second ? std::next(entry) : entries_.erase(entry);
    }

    std::list<value_type> entries_;
    std::unordered_map<Key, iterator, Hash> index_;
};

} // namespace lorimel
