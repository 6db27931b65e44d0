/*
 * Moves values between JSON and memory, and from an original to its clone, by walking a tree of
 * type descriptions alongside the untyped address of the value. Records, lists, maps and optionals
 * find the address of a part and hand it to that part's description, until a scalar, vector,
 * reference or asset does the actual work. Errors gain a key or index at each step on their way
 * out through ReadStep, and values read before the error stay changed. Copying carries a CloneMap
 * down to the references.
 */
#include "engine/reflect/TypeInfo.h"

#include "engine/assets/Bytes.h"
#include "engine/core/Color.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/object/Component.h"

#include <fmt/format.h>

#include <cstring>

namespace lorimel {

namespace {

void Expect(bool fits, std::string_view what)
{
    if (!fits)
        throw ReadError(fmt::format("expected {}", what));
}

// `step` is a key or a list index, turned into text once a read has failed. Other standard
// exceptions, such as those of the JSON library, also leave as a ReadError with a path.
void ReadStep(const TypeInfo& type, void* value, const Json& json, const ReadContext& context, const auto& step)
{
    try {
        type.Read(value, json, context);
    } catch (const std::exception& error) {
        throw ReadError::Within(fmt::to_string(step), error);
    }
}

/// Content may spell the name TopLeft as "top-left".
std::string Capitalised(std::string_view dashed)
{
    std::string name;
    for (const std::string& word : Split(dashed, '-'))
        name += word.empty() ? word : ToUpper(word.substr(0, 1)) + word.substr(1);
    return name;
}

Scalar ReadInteger(const Json& json, const EnumNames* names)
{
    if (names && json.is_string()) {
        const auto& text = json.get_ref<const std::string&>();
        const std::optional<std::int64_t> value = names->ValueOf(names->ValueOf(text) ? text : Capitalised(text));
        if (!value)
            throw ReadError(fmt::format("there is no value named {}", json.dump()));
        return *value;
    }
    Expect(json.is_number(), "a whole number");
    // A number written with a fraction or exponent stays a double and an unsigned one keeps its 64
    // bits, so that Holds judges the number as written, not one already cut or wrapped.
    if (json.is_number_float())
        return json.get<double>();
    return json.is_number_unsigned() ? Scalar{json.get<std::uint64_t>()} : Scalar{json.get<std::int64_t>()};
}

/// The last match, so that a class's own member hides an inherited one.
template <class Member>
const Member* FindByName(const std::vector<Member>& members, std::string_view name)
{
    const auto found = std::find_if(members.rbegin(), members.rend(), [&](const Member& m) { return m.name == name; });
    return found == members.rend() ? nullptr : &*found;
}

} // namespace

ReadError ReadError::Within(const std::string& step, const std::exception& inner)
{
    // Not the description's fault: the bundle whose file changed is mended by its name further up, so the error keeps
    // its kind on the way there.
    if (const auto* changed = dynamic_cast<const BundleChanged*>(&inner))
        throw BundleChanged(*changed);
    // The bare reason is joined with a colon, and later steps find hasPath_ set and use a dot:
    // "expected a text" becomes "name: expected a text", then "2.name: expected a text".
    const auto* innerRead = dynamic_cast<const ReadError*>(&inner);
    ReadError error{step + (innerRead && innerRead->hasPath_ ? "." : ": ") + inner.what()};
    error.hasPath_ = true;
    return error;
}

Object* CloneMap::CopyOf(ObjectId original) const
{
    for (const auto& [id, copy] : pairs_) {
        if (id == original)
            return copy;
    }
    return nullptr;
}

void ScalarType::Read(void* value, const Json& json, const ReadContext&) const
{
    switch (kind_) {
    case Kind::Bool:
        Expect(json.is_boolean(), "true or false");
        return Set(value, json.get<bool>());
    case Kind::Integer:
        return SetHeld(value, ReadInteger(json, names_), json);
    case Kind::Float:
        Expect(json.is_number(), "a number");
        return SetHeld(value, json.get<double>(), json);
    case Kind::Text:
        Expect(json.is_string(), "a text");
        return Set(value, json.get<std::string>());
    }
}

void ScalarType::SetHeld(void* value, const Scalar& number, const Json& json) const
{
    if (!Holds(number))
        throw ReadError(fmt::format("{} is past what the field holds", json.dump()));
    Set(value, number);
}

void ScalarType::Write(const void* value, Json& json) const
{
    std::visit([&](const auto& scalar) { json = scalar; }, Get(value));
}

void VectorType::Read(void* value, const Json& json, const ReadContext&) const
{
    auto* floats = static_cast<float*>(value);
    if (isColor_ && json.is_string()) {
        const std::optional<Color> color = Color::Parse(json.get_ref<const std::string&>());
        Expect(color.has_value(), "a colour such as \"#FFC531\"");
        *static_cast<Color*>(value) = *color;
    } else if (json.is_number()) {
        std::fill_n(floats, size_, json.get<float>());
    } else {
        // A list may be shorter than the value: [1, 2] read into three floats sets the first two
        // and leaves the third as it was.
        Expect(json.is_array() && json.size() >= 2 && std::ssize(json) <= size_, fmt::format("{} numbers", size_));
        for (const Json& number : json) {
            Expect(number.is_number(), "numbers");
            *floats++ = number.get<float>();
        }
    }
}

void VectorType::Write(const void* value, Json& json) const
{
    const auto* floats = static_cast<const float*>(value);
    // A colour is written as a list of floats too; its text form is for reading.
    json = std::vector<float>(floats, floats + size_);
}

void VectorType::Copy(void* to, const void* from, const CloneMap&) const
{
    std::memcpy(to, from, size_ * sizeof(float));
}

const Field* RecordType::FindField(std::string_view name) const
{
    return FindByName(fields_, name);
}

const Method* RecordType::FindMethod(std::string_view name) const
{
    return FindByName(methods_, name);
}

// Wraps the base's members so that the record's address is first turned into the base's. The
// wrappers hold references into the base's own vectors, so the base must be complete before this
// runs, gain no members afterwards and outlive this record.
void RecordType::Inherit(const RecordType& base, void* (*toBase)(void*))
{
    for (const Field& field : base.fields_)
        fields_.push_back(
            {field.name, field.type, [&field, toBase](void* self) { return field.locate(toBase(self)); }});
    for (const Method& method : base.methods_) {
        methods_.push_back({method.name, [&method, toBase](void* self, const std::vector<Scalar>& arguments) {
                                method.call(toBase(self), arguments);
                            }});
    }
}

void RecordType::AddField(std::string_view memberName, TypeGetter type, void* (*locate)(void*))
{
    // The member speed_ becomes "speed" in JSON. The field keeps a view of the name, so the text
    // must outlive the record, as a string literal does.
    if (memberName.ends_with('_'))
        memberName.remove_suffix(1);
    fields_.push_back({memberName, type, locate});
}

void RecordType::AddMethod(std::string_view name, void (*call)(void*, const std::vector<Scalar>&))
{
    methods_.push_back({name, call});
}

void RecordType::Read(void* value, const Json& json, const ReadContext& context) const
{
    Expect(json.is_object(), "an object");
    // The JSON's members lead, not the fields, so defaults set beforehand survive where a key is
    // missing. When unknown keys are rejected, one whose value is null is an error as well.
    for (auto member = json.begin(); member != json.end(); ++member) {
        const Field* field = FindField(member.key());
        if (!field && context.rejectUnknownKeys)
            throw ReadError::Within(member.key(), ReadError(Name() + " has no such field"));
        if (field && !member->is_null())
            ReadStep(field->type(), field->locate(value), *member, context, member.key());
    }
}

void RecordType::Write(const void* value, Json& json) const
{
    json = Json::object();
    // Where a class's own field hides an inherited one, both write to the same key and its own
    // comes last, which is the one FindField picks on reading.
    for (const Field& field : fields_)
        field.type().Write(field.In(value), json[std::string{field.name}]);
}

void RecordType::Copy(void* to, const void* from, const CloneMap& clones) const
{
    for (const Field& field : fields_)
        field.type().Copy(field.locate(to), field.In(from), clones);
}

void ListType::Read(void* value, const Json& json, const ReadContext& context) const
{
    Expect(json.is_array(), "a list");
    // Emptying the list first makes its elements start from their defaults. Otherwise an old
    // element would keep the fields that the JSON leaves out, since reading a record changes just
    // what is named.
    Resize(value, 0);
    Resize(value, json.size());
    for (std::size_t i = 0; i < json.size(); ++i)
        ReadStep(Element(), At(value, i), json[i], context, i);
}

void ListType::Write(const void* value, Json& json) const
{
    json = Json::array();
    for (std::size_t i = 0; i < Size(value); ++i)
        Element().Write(At(const_cast<void*>(value), i), json.emplace_back());
}

void ListType::Copy(void* to, const void* from, const CloneMap& clones) const
{
    Resize(to, Size(from));
    for (std::size_t i = 0; i < Size(from); ++i)
        Element().Copy(At(to, i), At(const_cast<void*>(from), i), clones);
}

void MapType::Read(void* value, const Json& json, const ReadContext& context) const
{
    Expect(json.is_object(), "an object");
    // Entries whose keys are not in the JSON stay in the map. Put runs before ReadStep is entered,
    // so an error about the key itself does not get that key as a step.
    for (auto member = json.begin(); member != json.end(); ++member)
        ReadStep(Element(), Put(value, member.key()), *member, context, member.key());
}

void MapType::Write(const void* value, Json& json) const
{
    json = Json::object();
    ForEach(const_cast<void*>(value), [&](const std::string& key, void* each) { Element().Write(each, json[key]); });
}

void MapType::Copy(void* to, const void* from, const CloneMap& clones) const
{
    // Copying, unlike reading, must not merge: entries that the original lacks have to go.
    Clear(to);
    ForEach(const_cast<void*>(from),
            [&](const std::string& key, void* each) { Element().Copy(Put(to, key), each, clones); });
}

void OptionalType::Read(void* value, const Json& json, const ReadContext& context) const
{
    if (json.is_null())
        Reset(value);
    else
        Element().Read(Emplace(value), json, context);
}

void OptionalType::Write(const void* value, Json& json) const
{
    json = nullptr;
    if (const void* present = Get(const_cast<void*>(value)))
        Element().Write(present, json);
}

void OptionalType::Copy(void* to, const void* from, const CloneMap& clones) const
{
    if (const void* present = Get(const_cast<void*>(from)))
        Element().Copy(Emplace(to), present, clones);
    else
        Reset(to);
}

void ReferenceType::Read(void* value, const Json& json, const ReadContext& context) const
{
    Expect(json.is_string(), "an object's path");
    const auto& path = json.get_ref<const std::string&>();
    if (path.empty()) {
        Set(value, nullptr);
        return;
    }
    const Handle<SceneObject> object = context.findObject ? context.findObject(path) : nullptr;
    if (!object)
        throw ReadError(fmt::format("there is no object \"{}\"", path));
    if (!Set(value, object.Get()))
        throw ReadError(fmt::format("\"{}\" has no {}", path, Name()));
}

void ReferenceType::Write(const void* value, Json& json) const
{
    const Handle<Object> target = Get(value);
    const Handle<Component> component = target.As<Component>();
    // A component is written as its owner's path. On reading, Set finds the component on that
    // object again by the handle's class.
    const Handle<SceneObject> object = component ? component->OwnerHandle() : target.As<SceneObject>();
    json = object ? object->Path() : "";
}

void ReferenceType::Copy(void* to, const void* from, const CloneMap& clones) const
{
    const Handle<Object> target = Get(from);
    // A reference within the cloned tree moves to the copy, while one to an object outside keeps
    // its target. The map must therefore be filled before fields are copied, or a reference to an
    // object not yet added would still lead to the original.
    Object* const copy = target ? clones.CopyOf(target.Id()) : nullptr;
    Set(to, copy ? copy : target.Get());
}

void AssetType::Read(void* value, const Json& json, const ReadContext& context) const
{
    if (!json.is_string())
        return ReadInPlace(value, json, context);
    const auto& path = json.get_ref<const std::string&>();
    // An empty path clears the reference without an error. For any other path, a missing loader, a
    // loader that finds nothing and an asset of the wrong class all end in the error below.
    const AssetRef<Asset> asset = context.loadAsset && !path.empty() ? context.loadAsset(path, class_) : nullptr;
    if (!Set(value, asset) && !path.empty())
        throw ReadError(fmt::format("there is no {} \"{}\"", Name(), path));
}

void AssetType::Write(const void* value, Json& json) const
{
    const AssetRef<Asset> asset = Get(value);
    json = asset ? asset->Name() : "";
}

} // namespace lorimel
