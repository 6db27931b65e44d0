/// Teaches the engine's descriptions the save's types. Reading JSON changes them silently; any other change through a
/// description, such as an edit in the inspector, marks the save as changed.
#pragma once

#include "engine/core/Json.h"
#include "engine/reflect/TypeOf.h"
#include "sdk/core/storage/Saved.h"
#include "sdk/core/storage/StorageDictionary.h"
#include "sdk/core/storage/StorageList.h"

namespace lorimel {

/// A description whose values `StorageBase::Clear` can reset.
struct IResettableType {
    // Kept apart from the scalar, list and map descriptions, so that one description can be both:
    // code that holds a description can ask whether it is resettable without knowing which kind it
    // is.
    virtual ~IResettableType() = default;
    virtual void Reset(void* value) const = 0;
};

// `Set` and `Copy` go through `SetSilently`, so loading or cloning a record leaves the save
// unmarked. `Edit` and `Reset` go through the assignment of `Saved`, which counts as a change.
template <class T, SaveTiming Timing>
struct SavedType final : reflect::ScalarOf<T>, IResettableType {
    using Value = Saved<T, Timing>;

    Scalar Get(const void* value) const override { return ToScalar(reflect::Cast<Value>(value).Get()); }
    void Set(void* value, const Scalar& scalar) const override
    {
        reflect::Cast<Value>(value).SetSilently(FromScalar<T>(scalar));
    }
    void Edit(void* value, const Scalar& scalar) const override { reflect::Cast<Value>(value) = FromScalar<T>(scalar); }
    void Reset(void* value) const override { reflect::Cast<Value>(value) = T{}; }
    void Copy(void* to, const void* from, const CloneMap&) const override { Set(to, Get(from)); }

    void Write(const void* value, Json& json) const override
    {
        // Null comes first and stays where the value was never set, so the text tells unset from
        // default: an unset number is written as null, one set to 0 as 0.
        json = nullptr;
        if (reflect::Cast<Value>(value).IsSet())
            ScalarType::Write(value, json);
    }
};

/// A number, flag or text inside a container.
template <class T>
struct StoredScalarType final : reflect::ScalarOf<T> {
    void Edit(void* value, const Scalar& scalar) const override
    {
        this->Set(value, scalar);
        // A bare element has no `Saved` around it to notice the change, and it cannot reach its
        // container's `timing_`, so an edit is reported here, with `AtOnce`.
        OnStorageChanged(SaveTiming::AtOnce);
    }
};

/// A record inside a container.
template <class Record>
struct StoredRecordType final : OptionalType {
    using Pointer = std::shared_ptr<Record>;

    StoredRecordType() : OptionalType(&TypeOf<Record>) {}
    void* Get(void* pointer) const override { return reflect::Cast<Pointer>(pointer).get(); }
    void* Emplace(void* pointer) const override
    {
        // Makes a new record even where one exists. Whoever shares the old pointer keeps the old
        // record, which is no longer part of the container.
        return (reflect::Cast<Pointer>(pointer) = std::make_shared<Record>()).get();
    }
    // The game counts on every entry having a record.
    void Reset(void* pointer) const override { Emplace(pointer); }
};

template <class T>
const TypeInfo& StoredElementType()
{
    // Scalars lie in the container by value. Anything else must be a shared pointer to a record,
    // since `element_type` is taken from it.
    if constexpr (ScalarLike<T>)
        return Immortal<StoredScalarType<T>>();
    else
        return Immortal<StoredRecordType<typename T::element_type>>();
}

template <class T>
struct StorageListType final : ListType, IResettableType {
    using List = StorageList<T>;

    StorageListType() : ListType(&StoredElementType<T>) {}
    std::size_t Size(const void* list) const override { return reflect::Cast<List>(list).items_.size(); }
    void* At(void* list, std::size_t index) const override { return &reflect::Cast<List>(list).items_.at(index); }
    void Reset(void* list) const override { reflect::Cast<List>(list).Clear(); }

    void Resize(void* list, std::size_t size) const override
    {
        // Works on `items_` directly, past the list's own methods, so the change has to be
        // reported by hand.
        reflect::Cast<List>(list).items_.resize(size);
        OnStorageChanged(reflect::Cast<List>(list).timing_);
    }

    /// Appends to what the list holds.
    void Read(void* list, const Json& json, const ReadContext& context) const override
    {
        if (!json.is_array())
            throw ReadError("expected a list");
        for (const Json& element : json) {
            // Null elements are dropped and later ones move up: [5, null, 7] read into an empty
            // list gives 5 and 7 at indexes 0 and 1. Nothing is reported, as loading is no change.
            if (!element.is_null())
                Element().Read(&reflect::Cast<List>(list).items_.emplace_back(), element, context);
        }
    }
};

template <class K, class V>
struct StorageDictionaryType final : MapType, IResettableType {
    using Dictionary = StorageDictionary<K, V>;

    StorageDictionaryType() : MapType(&StoredElementType<V>) {}
    void Clear(void* map) const override { reflect::Cast<Dictionary>(map).Clear(); }
    void Reset(void* map) const override { Clear(map); }

    void ForEach(void* map, const Visitor& visit) const override
    {
        // The visitor gets the address of the stored value, so it can change it in place. It must
        // not add or remove entries while this loop runs.
        for (auto& [key, value] : reflect::Cast<Dictionary>(map).entries_)
            visit(ScalarText(ToScalar(key)), &value);
    }

    // A key that is already there loses its old value: the caller gets a blank one to fill.
    void* Put(void* map, const std::string& key) const override
    {
        V* value = PutSilently(map, key);
        OnStorageChanged(reflect::Cast<Dictionary>(map).timing_);
        return value;
    }

    // Merges into what the map holds: {"a": 1, "c": null} read over a = 5, b = 2 gives a = 1, b =
    // 2 and no c. For an empty start the caller clears first.
    void Read(void* map, const Json& json, const ReadContext& context) const override
    {
        if (!json.is_object())
            throw ReadError("expected an object");
        for (auto member = json.begin(); member != json.end(); ++member) {
            if (!member->is_null())
                Element().Read(PutSilently(map, member.key()), *member, context);
        }
    }

private:
    static V* PutSilently(void* map, const std::string& key)
    {
        // The index operator adds a missing key, and the value is then made blank either way.
        // Without that, a record read over an old one could keep fields that the text does not
        // name, and a new entry would hold a null pointer.
        V& value = reflect::Cast<Dictionary>(map).entries_[reflect::ParseKey<K>(key)];
        if constexpr (ScalarLike<V>)
            value = V{};
        else
            value = std::make_shared<typename V::element_type>();
        return &value;
    }
};

// The pointer only selects the overload by its type, here and in the two below. It is never read,
// so null will do.
template <class T, SaveTiming Timing>
const TypeInfo& CustomTypeOf(const Saved<T, Timing>*)
{
    return Immortal<SavedType<T, Timing>>();
}

// The timing is no part of this type, unlike that of `Saved`: each list carries its own in
// `timing_`, so one description serves lists of every timing.
template <class T>
const TypeInfo& CustomTypeOf(const StorageList<T>*)
{
    return Immortal<StorageListType<T>>();
}

template <class K, class V>
const TypeInfo& CustomTypeOf(const StorageDictionary<K, V>*)
{
    return Immortal<StorageDictionaryType<K, V>>();
}

} // namespace lorimel
