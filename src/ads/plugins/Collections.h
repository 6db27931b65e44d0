/// Look-ups with a fallback, and a collection's text form.
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <string>

namespace lorimel::Util {

// Returns a copy, so the result does not depend on the map or on the fallback living on. A missing
// key is not inserted.
template <class Map>
typename Map::mapped_type GetDefault(const Map& map, const typename Map::key_type& key,
                                     typename Map::mapped_type fallback = {})
{
    return map.contains(key) ? map.at(key) : fallback;
}

template <class Array>
typename Array::value_type GetWithDefault(const Array& array, int index, typename Array::value_type fallback)
{
    // `std::ssize` is signed, so a negative index is compared as it is. For three elements, 2 is
    // the last index that reads the array; 3 and -1 give the fallback.
    return index >= 0 && index < std::ssize(array) ? array[index] : fallback;
}

/// -1 when there is no such element.
template <class Collection, class Element>
int IndexOfEx(const Collection& collection, const Element& element)
{
    // The first match counts: looking for 7 in 5, 7, 7 gives 1.
    const auto found = std::ranges::find(collection, element);
    return found == collection.end() ? -1 : static_cast<int>(std::distance(collection.begin(), found));
}

template <class Collection, class Element>
bool CheckContains(const Collection& collection, const Element& element)
{
    return IndexOfEx(collection, element) >= 0;
}

// Puts each element on its own line after a tab and with a comma, the last one included. An empty
// collection gives just the name and the two braces. `toString` may turn an element into anything
// that fmt can print.
template <class Collection, class ToText = std::identity>
std::string ToStringEx(const Collection& collection, std::string_view name, ToText toString = {})
{
    std::string text = fmt::format("{} = {{\n", name);
    for (const auto& element : collection)
        text += fmt::format("\t{},\n", toString(element));
    return text + "}";
}

} // namespace lorimel::Util
