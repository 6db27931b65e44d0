/*
 * Edits single values: booleans, characters, numbers and strings, while enums are only shown. Each
 * visualizer deals with an empty value first, then reads the scalar, draws the field that suits
 * its type and passes the result to ApplyValueIfNotEqual.
 */
#include "debug/inspector/visualizers/ScalarVisualizers.h"

#include "debug/inspector/tools/GUITools.h"

namespace lorimel::inspection {
namespace {

// Tells exact C++ types apart where the kind alone would not, such as float and double.
template <class T>
bool Is(const ScalarType& type)
{
    return type.As<reflect::ScalarOf<T>>() != nullptr;
}

/// Draws the row of an empty value, and says whether it was one.
bool ShowIfEmpty(const std::string& name, const InspectedValue& data)
{
    if (data.IsEmpty())
        GUITools::Tools().LabelField(name, "null");
    return data.IsEmpty();
}

/// Ids and times are not to be lost to a slip: here, a text that is no number changes nothing.
template <class Number>
Number WideField(const std::string& name, const Scalar& value)
{
    // The scalar must hold exactly a Number, or std::get throws.
    return ParseNumber<Number>(GUITools::Tools().TextField(name, ScalarText(value))).value_or(std::get<Number>(value));
}

std::int64_t CharacterField(const std::string& name, char value)
{
    const std::string entry = GUITools::Tools().TextField(name, std::string(1, value));
    // Typing "xyz" stores 'x', and an emptied field keeps the old character.
    return entry.empty() ? value : entry.front();
}

// Picks the field by type, going from special cases to the general one, so the order of the tests
// matters. Integers leave as 64-bit values and floats as doubles, whatever the width of the type.
Scalar FieldFor(const std::string& name, const ScalarType& type, const Scalar& value)
{
    GUITools::IGUITools& tools = GUITools::Tools();
    if (type.GetKind() == ScalarType::Kind::Bool)
        return tools.Toggle(name, FromScalar<bool>(value));
    // Has to precede the test of the kind, which would send a float to the double field and show
    // it with a double's digits.
    if (Is<float>(type))
        return double{tools.FloatField(name, FromScalar<float>(value))};
    if (type.GetKind() == ScalarType::Kind::Float)
        return tools.DoubleField(name, ScalarFloat(value));
    if (Is<std::int64_t>(type))
        return WideField<std::int64_t>(name, value);
    if (Is<std::uint64_t>(type))
        return WideField<std::uint64_t>(name, value);
    if (Is<char>(type))
        return CharacterField(name, FromScalar<char>(value));
    // Every uint32_t gets the wide field, even a small one, since the user may enter 3000000000,
    // which no int holds. Other integers get it only when their present value does not fit an int.
    if (Is<std::uint32_t>(type) || !std::in_range<int>(ScalarInteger(value)))
        return tools.LongField(name, ScalarInteger(value));
    return std::int64_t{tools.IntField(name, FromScalar<int>(value))};
}

} // namespace

bool PrimitiveVisualizer::InspectSelf(Inspector&, const std::string& name, const InspectedValue& data) const
{
    // Tested before the type is used, as an empty value may have none.
    if (ShowIfEmpty(name, data))
        return false;
    const auto& type = data.TypeAs<ScalarType>();
    return ApplyValueIfNotEqual(data, FieldFor(name, type, type.Get(data.address)));
}

bool StringVisualizer::InspectSelf(Inspector&, const std::string& name, const InspectedValue& data) const
{
    if (ShowIfEmpty(name, data))
        return false;
    const std::string text = ScalarText(data.TypeAs<ScalarType>().Get(data.address));
    // TextField returns the old text until Enter, so nothing is written while the user types.
    return ApplyValueIfNotEqual(data, GUITools::Tools().TextField(name, text));
}

bool EnumVisualizer::InspectSelf(Inspector&, const std::string& name, const InspectedValue& data) const
{
    // An enum that is not there draws nothing at all.
    if (!data.IsEmpty()) {
        const auto& type = data.TypeAs<ScalarType>();
        GUITools::Tools().LabelField(name, type.Names()->NameOf(ScalarInteger(type.Get(data.address))));
    }
    return false;
}

} // namespace lorimel::inspection
