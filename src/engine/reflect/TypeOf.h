/*
 * Chooses a description for a C++ type at compile time and supplies the typed code behind the
 * untyped addresses of TypeInfo. TypeOf tests what the type can do and picks a matching template;
 * for a described class, RecordBuilder runs the class's own description, which adds the base's
 * members and then its own. A field stores the address of its TypeOf function rather than the
 * description itself, so a record can contain a list of itself without its construction going
 * round in circles.
 */
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Immortal.h"
#include "engine/core/Strings.h"
#include "engine/object/Component.h"
#include "engine/reflect/TypeInfo.h"

#include <cmath>
#include <limits>
#include <optional>
#include <tuple>
#include <utility>

// Makes descriptions from C++ types. Besides described records, TypeOf knows bools, numbers, texts, enums, vectors,
// Color, Rect, Handle, AssetRef, optional, and the usual lists and maps of these. Two ways teach it another type:
//   - members `void ReadJson(const Json&, const ReadContext&)` and, if it is ever written, `void WriteJson(Json&)
//   const`;
//   - a function `const TypeInfo& CustomTypeOf(const T*)` beside the type, which gives a description of one's own.

namespace lorimel {

// Declared ahead because the templates below refer to it, while its body needs them to be defined.
template <class T>
const TypeInfo& TypeOf();

template <class T>
const RecordType& RecordTypeOf();

struct DescriptionAccess {
    template <class T>
    static constexpr bool kIsDescribed = requires { typename T::DescribedClass; };

    /// A class without a description of its own has that of its nearest described base.
    template <class T, class Builder>
    static void Describe(Builder& builder)
    {
        // DescribedClass is inherited, so a subclass without a description passes the test too;
        // comparing it with T tells the two apart. A base with no description at all adds nothing.
        if constexpr (!kIsDescribed<T>) {
            return;
        } else if constexpr (std::same_as<T, typename T::DescribedClass>) {
            // The base goes first because lookup by name takes the last match, which lets the
            // class's own members win.
            if constexpr (!std::is_void_v<typename T::DescribedBase>)
                builder.template Inherit<typename T::DescribedBase>();
            T::DescribeMembers(builder);
        } else {
            builder.template Inherit<typename T::DescribedClass>();
        }
    }
};

namespace reflect {

template <class T>
concept ReadsItself =
    requires(T value, const Json& json, const ReadContext& context) { value.ReadJson(json, context); };

// The address must be exactly that of a T. One of a base or derived class may differ from it, and
// a void pointer cannot correct that.
template <class T>
T& Cast(void* value)
{
    return *static_cast<T*>(value);
}

template <class T>
const T& Cast(const void* value)
{
    return *static_cast<const T*>(value);
}

template <class Class>
struct RecordBuilder {
    RecordType type{PlainName(typeid(Class))};

    RecordBuilder() { DescriptionAccess::Describe<Class>(*this); }

    template <class Base>
    void Inherit()
    {
        // Casting by way of Class lets the compiler shift the address when Base does not lie at
        // the start of the object, as with a second base.
        type.Inherit(RecordTypeOf<Base>(), [](void* self) -> void* { return static_cast<Base*>(&Cast<Class>(self)); });
    }

    template <auto Member>
    void Add(std::string_view name)
    {
        // The member pointer is a template argument, so the lambdas capture nothing and convert to
        // the plain function pointers that AddMethod and AddField take.
        if constexpr (std::is_member_function_pointer_v<decltype(Member)>) {
            type.AddMethod(name, [](void* self, const std::vector<Scalar>& arguments) {
                Call(Cast<Class>(self), Member, arguments, decltype(ParametersOf(Member)){});
            });
        } else {
            using Value = std::remove_cvref_t<decltype(std::declval<Class&>().*Member)>;
            type.AddField(name, &TypeOf<Value>, [](void* self) -> void* { return &(Cast<Class>(self).*Member); });
        }
    }

    // Declared for use in decltype alone. Dropping const and references lets the tuple own its
    // values: a `const std::string&` parameter is held as a std::string.
    template <class Result, class Owner, class... Args>
    static std::tuple<std::remove_cvref_t<Args>...> ParametersOf(Result (Owner::*)(Args...));
    template <class Result, class Owner, class... Args>
    static std::tuple<std::remove_cvref_t<Args>...> ParametersOf(Result (Owner::*)(Args...) const);

    template <class Function, class... Args>
    static void Call(Class& self, Function method, const std::vector<Scalar>& arguments, std::tuple<Args...> values)
    {
        [[maybe_unused]] std::size_t next = 0;
        // The comma fold runs from left to right, so arguments match parameters by position. Given
        // one argument for two parameters, the first is converted and the second keeps the 0 or
        // empty value it started with; surplus arguments are ignored.
        std::apply(
            [&](Args&... each) {
                ((each = next < arguments.size() ? FromScalar<Args>(arguments[next++]) : each), ...);
                if constexpr (std::same_as<decltype((self.*method)(each...)), Routine>)
                    self.StartRoutine((self.*method)(each...));
                else
                    (self.*method)(each...);
            },
            values);
    }
};

// Whatever is no bool, text or floating-point type counts as Integer, enums included.
template <class T>
constexpr ScalarType::Kind kScalarKind = std::same_as<T, bool>          ? ScalarType::Kind::Bool
                                         : std::same_as<T, std::string> ? ScalarType::Kind::Text
                                         : std::floating_point<T>       ? ScalarType::Kind::Float
                                                                        : ScalarType::Kind::Integer;

template <class T>
const EnumNames* NamesIfAny()
{
    if constexpr (NamedEnum<T>)
        return &NamesOf(T{});
    else
        return nullptr;
}

template <class T>
struct ScalarOf : ScalarType {
    ScalarOf()
        : ScalarType(std::same_as<T, std::string> ? "string" : PlainName(typeid(T)), kScalarKind<T>, NamesIfAny<T>())
    {
    }
    Scalar Get(const void* value) const override { return ToScalar(Cast<T>(value)); }
    void Set(void* value, const Scalar& scalar) const override { Cast<T>(value) = FromScalar<T>(scalar); }
    void Copy(void* to, const void* from, const CloneMap&) const override { Cast<T>(to) = Cast<T>(from); }

    bool Holds(const Scalar& scalar) const override { return ScalarFits<T>(scalar); }
};

template <class T>
struct SelfReading : TypeInfo {
    SelfReading() : TypeInfo(PlainName(typeid(T))) {}

    void Read(void* value, const Json& json, const ReadContext& context) const override
    {
        Cast<T>(value).ReadJson(json, context);
    }

    void Write(const void* value, Json& json) const override
    {
        // Without WriteJson the JSON stays as it was passed in. For a field of a record that is
        // null, which reading a record skips.
        if constexpr (requires { Cast<T>(value).WriteJson(json); })
            Cast<T>(value).WriteJson(json);
    }

    void Copy(void* to, const void* from, const CloneMap&) const override
    {
        if constexpr (std::is_copy_assignable_v<T>)
            Cast<T>(to) = Cast<T>(from);
    }
};

template <class List>
struct ListOf : ListType {
    ListOf() : ListType(&TypeOf<typename List::value_type>) {}
    std::size_t Size(const void* list) const override { return Cast<List>(list).size(); }
    // Resizing may move the elements, so addresses from At are good until the next Resize.
    void Resize(void* list, std::size_t size) const override { Cast<List>(list).resize(size); }
    void* At(void* list, std::size_t index) const override { return &Cast<List>(list).at(index); }
};

template <class Key>
Key ParseKey(const std::string& text)
{
    // An enum key may be given by name. Failing that, a key that is not text must parse as a whole
    // number, so "7" fits a map with int keys and "seven" throws.
    if constexpr (NamedEnum<Key>) {
        if (const std::optional<Key> named = ParseEnum<Key>(text))
            return *named;
    }
    if (!std::same_as<Key, std::string> && !ParseNumber<std::int64_t>(text))
        throw ReadError("\"" + text + "\" is no key of this map");
    return FromScalar<Key>(text);
}

template <class Map>
struct MapOf : MapType {
    MapOf() : MapType(&TypeOf<typename Map::mapped_type>) {}
    void Clear(void* map) const override { Cast<Map>(map).clear(); }

    void ForEach(void* map, const Visitor& visit) const override
    {
        for (auto& [key, value] : Cast<Map>(map))
            visit(ScalarText(ToScalar(key)), &value);
    }

    void* Put(void* map, const std::string& key) const override
    {
        // Indexing finds the old value if the key is present. Rebuilding it in place gives a
        // default either way, so a record read into it next does not keep old fields that the JSON
        // leaves out.
        auto* value = &Cast<Map>(map)[ParseKey<typename Map::key_type>(key)];
        std::destroy_at(value);
        return std::construct_at(value);
    }
};

template <class T>
struct OptionalOf : OptionalType {
    using Optional = std::optional<T>;

    OptionalOf() : OptionalType(&TypeOf<T>) {}
    void* Get(void* optional) const override { return Cast<Optional>(optional) ? &*Cast<Optional>(optional) : nullptr; }
    void* Emplace(void* optional) const override { return &Cast<Optional>(optional).emplace(T{}); }
    void Reset(void* optional) const override { Cast<Optional>(optional).reset(); }
};

template <class T>
struct ReferenceTo : ReferenceType {
    ReferenceTo() : ReferenceType(PlainName(typeid(T))) {}
    Handle<Object> Get(const void* handle) const override { return Cast<Handle<T>>(handle).template As<Object>(); }

    bool Set(void* handle, Object* object) const override
    {
        // An object that is itself a T is taken directly; a scene object is searched for a T
        // component instead. The handle is assigned before the outcome is known, so after a false
        // result it is empty, which is also how a null object clears it.
        Handle<T>& target = Cast<Handle<T>>(handle) = dynamic_cast<T*>(object);
        if (const SceneObject* owner = target ? nullptr : dynamic_cast<SceneObject*>(object))
            target = owner->GetComponent<T>();
        return static_cast<bool>(target);
    }
};

template <class T>
struct AssetOf : AssetType {
    AssetOf() : AssetType(typeid(T)) {}
    AssetRef<Asset> Get(const void* reference) const override { return Cast<AssetRef<T>>(reference); }

    bool Set(void* reference, const AssetRef<Asset>& asset) const override
    {
        // The result is false for an empty asset as well as for one of another class, and the
        // reference has been assigned in both cases.
        return static_cast<bool>(Cast<AssetRef<T>>(reference) = asset.As<T>());
    }

    void Copy(void* to, const void* from, const CloneMap&) const override
    {
        Cast<AssetRef<T>>(to) = Cast<AssetRef<T>>(from);
    }

    void ReadInPlace(void* reference, const Json& json, const ReadContext& context) const override
    {
        // The reference gets the asset before it is read, so an error partway leaves it holding
        // one that is partly filled.
        if constexpr (std::default_initializable<T> && (ReadsItself<T> || DescriptionAccess::kIsDescribed<T>))
            TypeOf<T>().Read((Cast<AssetRef<T>>(reference) = MakeAsset<T>()).Get(), json, context);
        else
            throw ReadError("expected an asset's path");
    }
};

// These have no bodies: overload resolution on a pointer to the type picks one, and its return
// type names the description to build.
template <class T>
ReferenceTo<T> DescriptionOf(const Handle<T>*);
template <class T>
AssetOf<T> DescriptionOf(const AssetRef<T>*);
template <class T>
OptionalOf<T> DescriptionOf(const std::optional<T>*);

} // namespace reflect

template <class T>
const RecordType& RecordTypeOf()
{
    return Immortal<reflect::RecordBuilder<T>>().type;
}

template <class T>
const TypeInfo& TypeOf()
{
    // The tag selects overloads by type, and CustomTypeOf is really called with this null, so it
    // must not follow it. The order of the tests matters: a custom description overrides the rest,
    // scalars come before lists because std::string can be resized too, and ReadJson wins over a
    // member description.
    constexpr const T* kTag = nullptr;
    if constexpr (requires { CustomTypeOf(kTag); })
        return CustomTypeOf(kTag);
    else if constexpr (ScalarLike<T>)
        return Immortal<reflect::ScalarOf<T>>();
    else if constexpr (reflect::ReadsItself<T>)
        return Immortal<reflect::SelfReading<T>>();
    else if constexpr (DescriptionAccess::kIsDescribed<T>)
        return RecordTypeOf<T>();
    else if constexpr (requires { reflect::DescriptionOf(kTag); })
        return Immortal<decltype(reflect::DescriptionOf(kTag))>();
    else if constexpr (requires { typename T::mapped_type; })
        return Immortal<reflect::MapOf<T>>();
    else if constexpr (requires(T list) { list.resize(0); })
        return Immortal<reflect::ListOf<T>>();
    else if constexpr (std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Vec4> ||
                       std::same_as<T, Rect> || std::same_as<T, Color>) {
        // The size follows from the layout, which must be floats alone: three floats take 12
        // bytes, and 12 / 4 gives 3.
        static const VectorType type{PlainName(typeid(T)), sizeof(T) / sizeof(float), std::same_as<T, Color>};
        return type;
    } else
        static_assert(sizeof(T) == 0, "this type has no description");
}

/// Fills `value` in place from JSON. Throws a ReadError that names the field at fault.
template <class T>
void ReadJson(T& value, const Json& json, const ReadContext& context = {})
{
    // If this throws, parts that were read before the fault keep their new values.
    TypeOf<T>().Read(&value, json, context);
}

/// Needs engine/core/Json.h where it is called.
template <class T, class Result = Json>
Result WriteJson(const T& value)
{
    // Result depends on a template parameter, so the JSON type has to be complete where this is
    // called, not in this header.
    Result json;
    TypeOf<T>().Write(&value, json);
    return json;
}

} // namespace lorimel
