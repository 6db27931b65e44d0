/*
 * Shows lists, maps and loaded tables through one scheme: a subclass lists its keys as text and
 * finds the element for a key. The base class draws the count and a size field where resizing is
 * allowed, then passes itself to EditDict as the parser that supplies keys and elements. Keys and
 * Get must therefore agree on how a key is written.
 */
#include "debug/inspector/visualizers/CollectionVisualizers.h"

#include "debug/inspector/TypeTools.h"
#include "debug/inspector/tools/GUITools.h"
#include "gamedata/tables/LoadedTable.h"

namespace lorimel::inspection {

using KeyList = GUIContainerTools::KeyList;

bool CollectionVisualizerBase::InspectSelf(Inspector&, const std::string&, const InspectedValue& data) const
{
    if (data.IsEmpty())
        GUITools::Tools().Summary("null");
    else if (ShowSize())
        GUITools::Tools().Summary("Count: " + std::to_string(Size(data)));
    return false;
}

bool CollectionVisualizerBase::InspectChildren(Inspector& inspector, const std::string& path,
                                               const InspectedValue& data) const
{
    if (Resizable(data)) {
        // A node of its own keeps the size field's ImGui id apart from those of the elements.
        const GUIScope node = GUITools::Tools().Node(path + "/Size");
        const int size = Size(data);
        // A negative entry counts as 0 and empties the list.
        if (const int entry = std::max(GUITools::Tools().IntField("Size", size), 0); entry != size) {
            Resize(data, entry);
            // The elements are left out of this pass, and the caller hears of the change first.
            return true;
        }
    }
    return GUIContainerTools::EditDict(inspector, path, data, *this);
}

KeyList ListVisualizer::Keys(const InspectedValue& collection) const
{
    KeyList keys(collection.TypeAs<ListType>().Size(collection.address));
    // The key is the index in decimal, which Get turns back into a number; a list of three has
    // "0", "1" and "2".
    for (std::size_t index = 0; index < keys.size(); ++index)
        keys[index] = std::to_string(index);
    return keys;
}

InspectedValue ListVisualizer::Get(const InspectedValue& collection, const std::string& key) const
{
    const auto& list = collection.TypeAs<ListType>();
    // The part refers to the element's place in the list, so an edit reaches the list itself.
    return collection.Part(list.Element(), list.At(collection.address, std::stoul(key)));
}

void ListVisualizer::Resize(const InspectedValue& collection, int size) const
{
    const auto& list = collection.TypeAs<ListType>();
    // Has to be read before the resize, as it marks where the new elements begin.
    const int oldSize = Size(collection);
    list.Resize(collection.address, size);

    // The description knows what an absent element is: in the save, a blank record.
    if (const auto* optional = list.Element().As<OptionalType>()) {
        // Growing from 3 to 5 resets the elements 3 and 4. Shrinking leaves the loop without a
        // turn.
        for (int index = oldSize; index < size; ++index)
            optional->Reset(list.At(collection.address, index));
    }
}

KeyList DictionaryVisualizer::Keys(const InspectedValue& collection) const
{
    KeyList keys;
    collection.TypeAs<MapType>().ForEach(collection.address,
                                         [&](const std::string& key, void*) { keys.push_back(key); });
    // Sorted, so that the rows do not depend on the order in which the map is walked.
    TypeTools::TrySort(keys);
    return keys;
}

InspectedValue DictionaryVisualizer::Get(const InspectedValue& collection, const std::string& key) const
{
    const auto& map = collection.TypeAs<MapType>();
    // Stays null if no key matches, and the part then has no element address.
    void* found = nullptr;
    map.ForEach(collection.address, [&](const std::string& each, void* value) {
        if (each == key)
            found = value;
    });
    return collection.Part(map.Element(), found);
}

KeyList TableVisualizer::Keys(const InspectedValue& collection) const
{
    KeyList keys;
    for (const auto& [id, row] : *collection.As<LoadedTable>().rows)
        keys.push_back(std::to_string(id));
    return keys;
}

InspectedValue TableVisualizer::Get(const InspectedValue& collection, const std::string& key) const
{
    const auto& table = collection.As<LoadedTable>();
    // The key is the id as Keys wrote it, so it has to parse as an int.
    return {table.rowType, table.rows->at(std::stoi(key)), nullptr};
}

} // namespace lorimel::inspection
