/*
 * Draws a record as a summary of its type and then one entry per field, each handed back to the
 * inspector, which may lead here again for nested records. A type without fields gets a single
 * labelled row.
 */
#include "debug/inspector/visualizers/CompositeVisualizer.h"

#include "debug/inspector/Inspector.h"
#include "debug/inspector/TypeTools.h"
#include "debug/inspector/tools/GUITools.h"

namespace lorimel::inspection {

bool CompositeVisualizer::InspectSelf(Inspector&, const std::string& name, const InspectedValue& data) const
{
    // The type is named even when the value is absent, as in "null [Name]".
    const std::string text = data.IsEmpty() ? "null [" + data.type->Name() + "]" : data.type->Name();
    if (HasChildren(data))
        GUITools::Tools().Summary(text);
    else
        GUITools::Tools().LabelField(name, text);
    return false;
}

bool CompositeVisualizer::InspectChildren(Inspector& inspector, const std::string& path,
                                          const InspectedValue& data) const
{
    std::vector<const Field*> fields;
    // Pointers are collected so that sorting leaves the type's own field order alone.
    for (const Field& field : data.TypeAs<RecordType>().Fields())
        fields.push_back(&field);
    if (inspector.options.sortFields)
        std::ranges::sort(fields, {}, &Field::name);

    bool changed = false;
    for (const Field* field : fields) {
        const std::string name{field->name};
        // The |= calls Inspect for every field even after one has changed; a short-circuiting ||
        // would leave the remaining fields undrawn.
        changed |= inspector.Inspect(name, path + "." + name, data.Part(field->type(), field->locate(data.address)),
                                     TypeTools::GetAttribute(*field));
    }
    return changed;
}

} // namespace lorimel::inspection
