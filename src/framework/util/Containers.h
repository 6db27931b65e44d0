/*
 * Adds queue, stack and reverse look-up operations to standard containers without wrapping them.
 * Queue and stack calls work on the same plain vector: both add at the back, and they differ in
 * the end they take from. The functions keep no state of their own.
 */
#pragma once

#include <algorithm>
#include <list>
#include <optional>
#include <stdexcept>
#include <vector>

namespace lorimel {

/// A list used as a queue or a stack. Taking from an empty one throws std::logic_error.
class ListExtension {
public:
    // The item's type is taken from the list alone, so a string literal can be added to a list of
    // std::string.
    template <class T>
    static void Enqueue(std::vector<T>& list, std::type_identity_t<T> item)
    {
        list.push_back(std::move(item));
    }

    template <class T>
    static void Push(std::vector<T>& list, std::type_identity_t<T> item)
    {
        list.push_back(std::move(item));
    }

    // The reference points into the vector and lasts only until the list grows or its front is
    // removed.
    template <class T>
    static T& QueuePeek(std::vector<T>& list)
    {
        if (list.empty())
            throw std::logic_error("The Queue is empty.");
        return list.front();
    }

    template <class T>
    static T& StackPeek(std::vector<T>& list)
    {
        if (list.empty())
            throw std::logic_error("The Stack is empty.");
        return list.back();
    }

    template <class T>
    static T Dequeue(std::vector<T>& list)
    {
        // QueuePeek throws on an empty list before anything is changed.
        T first = std::move(QueuePeek(list));
        // Every remaining item moves up one place, so the cost grows with the length; Pop has no
        // such cost.
        list.erase(list.begin());
        return first;
    }

    template <class T>
    static T Pop(std::vector<T>& list)
    {
        T last = std::move(StackPeek(list));
        list.pop_back();
        return last;
    }
};

class LinkedListExtensions {
public:
    template <class T, class Predicate>
    static void RemoveAll(std::list<T>& list, Predicate predicate)
    {
        list.remove_if(predicate);
    }
};

/// Look-ups from value to key. Of several keys with that value, the last in the map's order counts.
class DictionaryExtensions {
public:
    template <class Map, class Value>
    static auto FindKeyByValue(const Map& dictionary, const Value& value)
    {
        // Holds a copy of the key, which stays valid after the entry is erased. Empty means that
        // no entry has the value.
        std::optional<std::decay_t<decltype(dictionary.begin()->first)>> found;
        for (const auto& [key, held] : dictionary) {
            if (held == value)
                found = key;
        }
        return found;
    }

    // Removes one entry at most: from {1: a, 2: a} it takes 2 and leaves 1. The result tells
    // whether anything was removed.
    template <class Map, class Value>
    static bool RemoveByValue(Map& dictionary, const Value& value)
    {
        const auto key = FindKeyByValue(dictionary, value);
        if (key)
            dictionary.erase(*key);
        return key.has_value();
    }
};

} // namespace lorimel
