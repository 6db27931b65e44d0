#pragma once

#include "debug/inspector/tools/GUIContainerTools.h"

namespace lorimel::inspection {

/// A container: its count on its own row, and its elements in the container view.
class CollectionVisualizerBase : public VisualizerBase, public GUIContainerTools::IDictParser {
public:
    using KeyList = GUIContainerTools::KeyList;

    bool InspectSelf(Inspector& inspector, const std::string& name, const InspectedValue& data) const override;
    bool HasChildren(const InspectedValue&) const override { return true; }
    bool InspectChildren(Inspector& inspector, const std::string& path, const InspectedValue& data) const override;

    int Size(const InspectedValue& collection) const override { return static_cast<int>(Keys(collection).size()); }

protected:
    virtual bool ShowSize() const { return true; }
    virtual bool Resizable(const InspectedValue& collection) const { return false; }
    virtual void Resize(const InspectedValue& collection, int size) const {}
};

class ListVisualizer final : public CollectionVisualizerBase {
public:
    KeyList Keys(const InspectedValue& collection) const override;
    InspectedValue Get(const InspectedValue& collection, const std::string& key) const override;

private:
    bool Resizable(const InspectedValue& collection) const override { return !collection.IsCopy(); }
    void Resize(const InspectedValue& collection, int size) const override;
};

/// The values of a map, in the order of their keys.
class DictionaryVisualizer final : public CollectionVisualizerBase {
public:
    KeyList Keys(const InspectedValue& collection) const override;
    InspectedValue Get(const InspectedValue& collection, const std::string& key) const override;
};

/// The rows of a `LoadedTable`, by id. The game keeps pointers to them, so none can be added or removed.
class TableVisualizer final : public CollectionVisualizerBase {
public:
    KeyList Keys(const InspectedValue& collection) const override;
    InspectedValue Get(const InspectedValue& collection, const std::string& key) const override;
};

} // namespace lorimel::inspection
