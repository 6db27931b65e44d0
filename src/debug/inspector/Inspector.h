#pragma once

#include "debug/inspector/Marks.h"
#include "debug/inspector/VisualizerBase.h"

#include <array>
#include <map>
#include <typeindex>

namespace lorimel::inspection {

/// Draws any described value as a tree of rows, and lets a developer edit it in place. Use it inside a `ToolWindow`.
///
/// A visualizer is chosen by the value's mark, else by being a primitive or an enum, else by its very type, else by its
/// kind of description (any list, any handle); what is left is composite. The choice can be set up only until the first
/// value has been drawn: after that, each of the setting functions throws.
class Inspector {
public:
    struct Options {
        int labelWidth = 250;
        /// What each level of depth takes from a label's width.
        int indentOffset = 15;
        /// Rows, or pages, at each level of a long container.
        int listBucketSize = 30;
        int showSearchAtSize = 10;
        /// Also list what scene objects and components work out from their fields, such as the world position.
        bool showProperties = false;
        /// Fields, and the keys of containers.
        bool sortFields = false;

        LORIMEL_DESCRIBE(Options, void, labelWidth, indentOffset, listBucketSize, showSearchAtSize, showProperties,
                         sortFields)
    };

    enum class SpecialVisualizer { PrimitiveAndNull, Enum, Composite };

    using Visualizer = std::shared_ptr<const VisualizerBase>;
    using ChangeCallback = std::function<void(const InspectedValue&)>;

    /// Each runs on every new inspector, to add visualizers.
    static std::map<std::string, std::function<void(Inspector&)>>& OnRegisterDefaultVisualizers();

    Inspector();

    /// Draws the value and its open children. True, after calling `onChanged`, when any of them was edited.
    /// `path` names the node; whether it is open is remembered under that.
    bool Inspect(const std::string& name, const std::string& path, const InspectedValue& data,
                 const IMark* mark = nullptr, const ChangeCallback& onChanged = {});

    /// Draws a foldout for `path`, and says whether it is open.
    bool Foldout(const std::string& path, const std::string& label, int width = 0);

    /// The one set for that very type; throws when there is none.
    const VisualizerBase& GetVisualizer(const TypeInfo& type) const { return *rules_.at(&type); }
    void SetVisualizer(const TypeInfo& type, Visualizer income);
    void RemoveVisualizer(const TypeInfo& type);
    /// All but the special ones.
    void RemoveAllVisualizers();

    /// For every description that is a `Kind`, such as `ListType`.
    template <std::derived_from<TypeInfo> Kind>
    void SetKindVisualizer(Visualizer income)
    {
        AssertValidSetupState(income);
        kindRules_.push_back({[](const TypeInfo& type) { return type.As<Kind>() != nullptr; }, std::move(income)});
    }

    template <std::derived_from<IMark> Mark>
    void SetMarkVisualizer(Visualizer income)
    {
        AssertValidSetupState(income);
        markRules_[typeid(Mark)] = std::move(income);
    }

    const VisualizerBase& GetSpecialVisualizer(SpecialVisualizer slot) const;
    void SetSpecialVisualizer(SpecialVisualizer slot, Visualizer income);

    Options options;

private:
    struct KindRule {
        bool (*matches)(const TypeInfo&);
        Visualizer visualizer;
    };

    void RegisterDefaultVisualizers();
    void AssertValidSetupState() const;
    void AssertValidSetupState(const Visualizer& income) const;

    const VisualizerBase& SelectVisualizer(const TypeInfo* type, const IMark* mark);
    const VisualizerBase& FindVisualizer(const TypeInfo& type) const;

    bool InspectInternal(const std::string& name, const std::string& path, const InspectedValue& slot,
                         const IMark* mark);
    bool InspectChildren(const VisualizerBase& visualizer, const std::string& path, const InspectedValue& data,
                         bool isInline);

    std::map<std::string, bool> isFoldout_;
    std::array<Visualizer, 3> special_;
    std::map<const TypeInfo*, Visualizer> rules_;
    std::vector<KindRule> kindRules_;
    std::map<std::type_index, Visualizer> markRules_;
    std::map<const TypeInfo*, const VisualizerBase*> cachedVisualizer_;
    bool parentIsAlwaysShow_ = false;
};

} // namespace lorimel::inspection
