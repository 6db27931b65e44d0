/*
 * Wraps a sequence whose public reads are const, so that callers change it through methods that
 * report to OnStorageChanged with the list's timing. Additions all end in InsertRange and Remove,
 * RemoveAt and Clear in RemoveRange, so one call raises the save's version once, however many
 * elements it touches. Both check their range through Start before they touch the elements.
 */
#pragma once

#include "sdk/core/storage/StorageChange.h"

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace lorimel {

/// A list in the save, which reports every change. An index outside it throws.
template <class T>
class StorageList {
public:
    /// Descriptions need the address of each element, which a vector of bools does not have.
    using Elements = std::conditional_t<std::is_same_v<T, bool>, std::deque<T>, std::vector<T>>;

    explicit StorageList(SaveTiming timing = SaveTiming::Soon) : timing_(timing) {}
    StorageList(const StorageList&) = delete;
    StorageList& operator=(const StorageList&) = delete;

    bool SyncForce() const { return timing_ == SaveTiming::AtOnce; }
    void SetSyncForce(bool force) { timing_ = force ? SaveTiming::AtOnce : SaveTiming::Soon; }

    const Elements& Items() const { return items_; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    int Count() const { return static_cast<int>(items_.size()); }
    bool Empty() const { return items_.empty(); }
    // A negative index becomes a huge unsigned one, so at() throws for it too.
    const T& operator[](int index) const { return items_.at(index); }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    /// -1 when it is not there.
    int IndexOf(const T& item) const
    {
        const auto found = std::ranges::find(items_, item);
        return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
    }

    void Set(int index, T item)
    {
        // Writing an equal value reports nothing. at() also throws for a bad index here, which
        // keeps the unchecked access below in range.
        if (items_.at(index) == item)
            return;
        items_[index] = std::move(item);
        OnStorageChanged(timing_);
    }

    void Add(T item) { Insert(Count(), std::move(item)); }
    void AddRange(Elements items) { InsertRange(Count(), std::move(items)); }
    void Insert(int index, T item) { InsertRange(index, {std::move(item)}); }

    // The items come by value, so even a list's own Items() can be inserted: the source is a
    // separate copy.
    void InsertRange(int index, Elements items)
    {
        // With a count of 0, Start accepts an index equal to Count(), which is how Add appends.
        items_.insert(Start(index, 0), items.begin(), items.end());
        OnStorageChanged(timing_);
    }

    /// Removes the first match. Like every removal, it counts as a change even when nothing goes.
    bool Remove(const T& item)
    {
        const int index = IndexOf(item);
        // A missing item becomes the empty range at 0, valid even in an empty list.
        RemoveRange(std::max(index, 0), index < 0 ? 0 : 1);
        return index >= 0;
    }

    template <class Predicate>
    int RemoveAll(Predicate match)
    {
        WarnOfStorageDeletion();
        OnStorageChanged(timing_);
        return static_cast<int>(std::erase_if(items_, match));
    }

    void RemoveAt(int index) { RemoveRange(index, 1); }
    void Clear() { RemoveRange(0, Count()); }

    void RemoveRange(int index, int count)
    {
        WarnOfStorageDeletion();
        const auto first = Start(index, count);
        items_.erase(first, first + count);
        OnStorageChanged(timing_);
    }

    void Reverse()
    {
        WarnOfStorageReordering();
        std::ranges::reverse(items_);
        OnStorageChanged(timing_);
    }

    template <class Less = std::less<>>
    void Sort(Less less = {})
    {
        WarnOfStorageReordering();
        // The sort is not stable: elements that compare equal may change places.
        std::ranges::sort(items_, less);
        OnStorageChanged(timing_);
    }

private:
    template <class>
    friend struct StorageListType;

    auto Start(int index, int count)
    {
        // Subtracting avoids the overflow that index + count could meet. With 5 elements and index
        // 3, a count of 2 passes and 3 throws; index 6 leaves -1, so even a count of 0 throws.
        if (index < 0 || count < 0 || count > Count() - index)
            throw std::out_of_range("The index is outside the saved list");
        return items_.begin() + index;
    }

    Elements items_;
    SaveTiming timing_;
};

} // namespace lorimel
