#pragma once

#include "debug/inspector/visualizers/CollectionVisualizers.h"

namespace lorimel::inspection {

/// State that no description reaches, such as a class's statics, listed by hand.
struct StaticClass {
    struct Member {
        std::string name;
        InspectedValue value;
        /// Takes the value back after an edit. Without it, the edit of a copy is lost.
        Inspector::ChangeCallback set;
    };

    void Add(std::string name, InspectedValue value, Inspector::ChangeCallback set = {})
    {
        members.push_back({std::move(name), std::move(value), std::move(set)});
    }

    /// A getter's result, with the setter that takes an edited one.
    template <class T, class Setter>
    void AddProperty(std::string name, T value, Setter set)
    {
        Add(std::move(name), InspectedValue::CopyOf(std::move(value)),
            [set](const InspectedValue& edited) { set(edited.As<T>()); });
    }

    std::vector<Member> members;
};

/// The members of a `StaticClass`, without a count or a search field.
class StaticVisualizer final : public CollectionVisualizerBase {
public:
    int Size(const InspectedValue&) const override { return 0; }
    KeyList Keys(const InspectedValue& collection) const override;
    InspectedValue Get(const InspectedValue& collection, const std::string& key) const override;
    void Set(const InspectedValue& collection, const std::string& key, const InspectedValue& value) const override;

private:
    bool ShowSize() const override { return false; }
};

} // namespace lorimel::inspection
