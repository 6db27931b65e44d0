/*
 * Draws a value as a row with its children beneath, and reports whether it was changed.
 * InspectInternal unwraps an optional, selects a visualizer, and lets it draw the row and, if the
 * value is open, its children; visualizers get the inspector passed in, so they can inspect parts
 * in turn. Rules are set up before the first lookup by type, after which the cache holds plain
 * pointers to visualizers that the rules own. Foldout state is kept by path, so a value's path has
 * to stay the same from frame to frame.
 */
#include "debug/inspector/Inspector.h"

#include "debug/inspector/tools/GUITools.h"
#include "debug/inspector/visualizers/CollectionVisualizers.h"
#include "debug/inspector/visualizers/CompositeVisualizer.h"
#include "debug/inspector/visualizers/EngineVisualizers.h"
#include "debug/inspector/visualizers/ScalarVisualizers.h"
#include "debug/inspector/visualizers/StaticVisualizer.h"
#include "debug/inspector/visualizers/TimeVisualizers.h"
#include "engine/time/DateTime.h"
#include "gamedata/tables/LoadedTable.h"

namespace lorimel::inspection {
namespace {

const OptionalType* AsOptional(const InspectedValue& slot)
{
    return slot.type && !slot.IsEmpty() ? slot.type->As<OptionalType>() : nullptr;
}

/// What an optional holds, and any other value as it is.
InspectedValue ContentOf(const InspectedValue& slot)
{
    // An empty optional gives its element's type with a null address, so the row can still be
    // drawn while its children are skipped.
    const OptionalType* optional = AsOptional(slot);
    return optional ? slot.Part(optional->Element(), optional->Get(slot.address)) : slot;
}

/// The button that fills or empties an optional.
bool InspectPresence(const InspectedValue& slot)
{
    const OptionalType* optional = AsOptional(slot);
    if (!optional || slot.IsCopy())
        return false;

    const bool filled = optional->Get(slot.address);
    if (!GUITools::Tools().Button(filled ? "-" : "+"))
        return false;
    if (filled)
        optional->Reset(slot.address);
    else
        optional->Emplace(slot.address);
    return true;
}

} // namespace

std::map<std::string, std::function<void(Inspector&)>>& Inspector::OnRegisterDefaultVisualizers()
{
    // Callbacks have to be added before an Inspector is constructed to take part in it.
    return Immortal<std::map<std::string, std::function<void(Inspector&)>>>();
}

Inspector::Inspector()
{
    RegisterDefaultVisualizers();
    // They run in key order and after the defaults, so a callback can override those.
    for (const auto& [key, callback] : OnRegisterDefaultVisualizers())
        callback(*this);
}

void Inspector::RegisterDefaultVisualizers()
{
    using std::make_shared;

    SetSpecialVisualizer(SpecialVisualizer::PrimitiveAndNull, make_shared<PrimitiveVisualizer>());
    SetSpecialVisualizer(SpecialVisualizer::Enum, make_shared<EnumVisualizer>());
    SetSpecialVisualizer(SpecialVisualizer::Composite, make_shared<CompositeVisualizer>());

    // The rules are keyed by address, which works because OpaqueTypeOf returns the same object for
    // a type each time.
    SetVisualizer(OpaqueTypeOf<StaticClass>(), make_shared<StaticVisualizer>());
    SetVisualizer(OpaqueTypeOf<LoadedTable>(), make_shared<TableVisualizer>());
    SetVisualizer(OpaqueTypeOf<DateTime>(), make_shared<DateTimeVisualizer>());
    SetVisualizer(OpaqueTypeOf<TimeSpan>(), make_shared<TimeSpanVisualizer>());

    SetKindVisualizer<reflect::ScalarOf<std::string>>(make_shared<StringVisualizer>());
    SetKindVisualizer<ListType>(make_shared<ListVisualizer>());
    SetKindVisualizer<MapType>(make_shared<DictionaryVisualizer>());
    SetKindVisualizer<ReferenceType>(make_shared<EngineObjectVisualizer>());
    SetKindVisualizer<AssetType>(make_shared<AssetVisualizer>());
    SetKindVisualizer<VectorType>(make_shared<EngineTypeVisualizer>());

    SetMarkVisualizer<UnixTimestampAttribute>(make_shared<UnixTimeStampVisualizer>());
}

void Inspector::AssertValidSetupState() const
{
    // Cached pointers could dangle if a rule were replaced. Lookups by mark or without a type
    // leave the cache empty, so they do not end the setup.
    if (!cachedVisualizer_.empty())
        throw std::logic_error("Can not setup visualizer after Inspect()");
}

void Inspector::AssertValidSetupState(const Visualizer& income) const
{
    if (!income)
        throw std::invalid_argument("income");
    AssertValidSetupState();
}

void Inspector::SetVisualizer(const TypeInfo& type, Visualizer income)
{
    AssertValidSetupState(income);
    rules_[&type] = std::move(income);
}

void Inspector::RemoveVisualizer(const TypeInfo& type)
{
    AssertValidSetupState();
    rules_.erase(&type);
}

void Inspector::RemoveAllVisualizers()
{
    // The special visualizers stay, since FindVisualizer falls back on them.
    AssertValidSetupState();
    rules_.clear();
    kindRules_.clear();
    markRules_.clear();
}

const VisualizerBase& Inspector::GetSpecialVisualizer(SpecialVisualizer slot) const
{
    return *special_.at(static_cast<std::size_t>(slot));
}

void Inspector::SetSpecialVisualizer(SpecialVisualizer slot, Visualizer income)
{
    AssertValidSetupState(income);
    special_.at(static_cast<std::size_t>(slot)) = std::move(income);
}

const VisualizerBase& Inspector::SelectVisualizer(const TypeInfo* type, const IMark* mark)
{
    // A mark beats the type, so a number marked as a Unix timestamp gets the visualizer for that.
    // A mark without a rule is an error, with no fallback to the type.
    if (mark) {
        const auto rule = markRules_.find(typeid(*mark));
        if (rule == markRules_.end())
            throw std::logic_error(PlainName(typeid(*mark)));
        return *rule->second;
    }
    if (!type)
        return GetSpecialVisualizer(SpecialVisualizer::PrimitiveAndNull);

    const VisualizerBase*& cached = cachedVisualizer_[type];
    if (!cached)
        cached = &FindVisualizer(*type);
    return *cached;
}

const VisualizerBase& Inspector::FindVisualizer(const TypeInfo& type) const
{
    // Scalars other than text are settled here, before the rules; those with names count as enums.
    if (const auto* scalar = type.As<ScalarType>(); scalar && scalar->GetKind() != ScalarType::Kind::Text)
        return GetSpecialVisualizer(scalar->Names() ? SpecialVisualizer::Enum : SpecialVisualizer::PrimitiveAndNull);
    if (rules_.contains(&type))
        return GetVisualizer(type);

    // Searched from the newest, so of two kind rules that match a type, the one registered later
    // wins.
    const auto rule =
        std::find_if(kindRules_.rbegin(), kindRules_.rend(), [&](const KindRule& each) { return each.matches(type); });
    return rule == kindRules_.rend() ? GetSpecialVisualizer(SpecialVisualizer::Composite) : *rule->visualizer;
}

bool Inspector::Inspect(const std::string& name, const std::string& path, const InspectedValue& data, const IMark* mark,
                        const ChangeCallback& onChanged)
{
    const bool changed = InspectInternal(name, path, data, mark);
    // The callback gets the value as it was passed in, so for an optional it gets the optional and
    // not its content.
    if (changed && onChanged)
        onChanged(data);
    return changed;
}

bool Inspector::Foldout(const std::string& path, const std::string& label, int width)
{
    const GUIScope node = GUITools::Tools().Node(path);
    bool& open = isFoldout_[path];
    open = GUITools::Tools().Foldout(open, label, width);
    return open;
}

bool Inspector::InspectInternal(const std::string& name, const std::string& path, const InspectedValue& slot,
                                const IMark* mark)
{
    GUITools::IGUITools& tools = GUITools::Tools();
    tools.SetLabelWidth(options.labelWidth);
    const GUIScope node = tools.Node(path);

    const InspectedValue data = ContentOf(slot);
    const VisualizerBase& visualizer = SelectVisualizer(data.type, mark);
    const bool hasChildren = visualizer.HasChildren(data);
    // Two levels in a row without a foldout could not be told apart.
    const bool isInline = hasChildren && visualizer.AlwaysShowChildren() && !parentIsAlwaysShow_;

    bool open = isInline;
    bool changed = false;
    {
        const GUIScope row = tools.HorizontalScope();
        if (hasChildren && !isInline) {
            // Indentation comes off the width so that the values line up: with a label width of
            // 200, an offset of 15 and an indent level of 2, it is 170.
            open = Foldout(path, name + visualizer.GetLabelPostfix(data),
                           options.labelWidth - options.indentOffset * tools.GetIndentLevel());
        }
        // Only a row without a foldout carries the postfix itself.
        changed = visualizer.InspectSelf(*this, hasChildren ? name : name + visualizer.GetLabelPostfix(data), data);
        // After that, `data` may point at what is gone.
        if (InspectPresence(slot))
            return true;
    }
    // The |= still runs InspectChildren when the row itself has changed, so the children do not
    // vanish for a frame.
    if (open && !data.IsEmpty())
        changed |= InspectChildren(visualizer, path, data, isInline);
    return changed;
}

bool Inspector::InspectChildren(const VisualizerBase& visualizer, const std::string& path, const InspectedValue& data,
                                bool isInline)
{
    // An inline level makes the next one use a foldout, and that one lets the level below be
    // inline again. The old value is put back for the siblings that follow.
    const bool outer = std::exchange(parentIsAlwaysShow_, isInline);
    const GUIScope restore{[&] { parentIsAlwaysShow_ = outer; }};
    const GUIScope indent = GUITools::Tools().Indent();
    return visualizer.InspectChildren(*this, path, data);
}

} // namespace lorimel::inspection
