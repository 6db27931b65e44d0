/// Random picks from lists, by the game's shared generator.
#pragma once

#include "engine/core/Random.h"

#include <iterator>
#include <ranges>
#include <vector>

namespace lorimel {

/// A default value for an empty collection.
template <std::ranges::forward_range Collection>
std::ranges::range_value_t<Collection> GetRandom(const Collection& collection)
{
    const int count = static_cast<int>(std::ranges::distance(collection));
    if (count == 0)
        return {};
    return *std::ranges::next(std::ranges::begin(collection), Random::Range(0, count));
}

/// The elements in a random order in which none keeps its place.
template <class T>
std::vector<T> Unsort(std::vector<T> elements)
{
    for (int i = static_cast<int>(elements.size()) - 1; i > 0; --i)
        std::swap(elements[i], elements[Random::Range(0, i)]);
    return elements;
}

} // namespace lorimel
