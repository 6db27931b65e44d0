#pragma once

#include "engine/core/JsonFwd.h"
#include "engine/object/Asset.h"
#include "engine/object/Handle.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Scalar.h"

#include <functional>
#include <stdexcept>
#include <vector>

// What a description says at run time. Values are reached through untyped addresses; TypeOf.h makes the typed ends.

namespace lorimel {

class SceneObject;

/// JSON that does not fit its type. The message leads to the field at fault: "clips.2.name: expected a text".
class ReadError : public std::runtime_error {
public:
    explicit ReadError(const std::string& reason) : std::runtime_error(reason) {}

    /// `inner`, with one more step in front of its path. A bundle's file that changed while it was open is thrown on
    /// as it is, for what mends it to find.
    static ReadError Within(const std::string& step, const std::exception& inner);

private:
    bool hasPath_ = false;
};

/// How the paths in JSON become objects and assets. Each answers with nothing when it finds nothing.
struct ReadContext {
    std::function<Handle<SceneObject>(std::string_view path)> findObject;
    std::function<AssetRef<Asset>(std::string_view path, const std::type_info& type)> loadAsset;
    bool rejectUnknownKeys = false;
};

/// The objects of a tree being cloned, each with its copy.
class CloneMap {
public:
    void Add(const Object& original, Object& copy) { pairs_.emplace_back(original.InstanceId(), &copy); }

    /// Null for an object outside the tree.
    Object* CopyOf(ObjectId original) const;

private:
    std::vector<std::pair<ObjectId, Object*>> pairs_;
};

class TypeInfo {
public:
    explicit TypeInfo(std::string name) : name_(std::move(name)) {}
    virtual ~TypeInfo() = default;

    const std::string& Name() const { return name_; }

    /// Fills the value in place. Throws on JSON that does not fit.
    virtual void Read(void* value, const Json& json, const ReadContext& context) const = 0;
    virtual void Write(const void* value, Json& json) const = 0;
    virtual void Copy(void* to, const void* from, const CloneMap& clones) const = 0;

    /// This description as a particular kind, or null.
    template <class Kind>
    const Kind* As() const
    {
        return dynamic_cast<const Kind*>(this);
    }

private:
    std::string name_;
};

/// Descriptions refer to each other lazily, so that a record may contain a list of itself.
using TypeGetter = const TypeInfo& (*)();

/// A bool, number, text or enum.
class ScalarType : public TypeInfo {
public:
    enum class Kind { Bool, Integer, Float, Text };

    ScalarType(std::string name, Kind kind, const EnumNames* names = nullptr)
        : TypeInfo(std::move(name)), kind_(kind), names_(names)
    {
    }

    Kind GetKind() const { return kind_; }

    /// Null unless this is a described enum.
    const EnumNames* Names() const { return names_; }

    virtual Scalar Get(const void* value) const = 0;
    virtual void Set(void* value, const Scalar& scalar) const = 0;
    /// Whether the value holds the number, as near as its type can: a number past its range does not fit.
    virtual bool Holds(const Scalar&) const { return true; }

    /// Sets the value as the game would, rather than as loading does; a tracked value reports the change.
    virtual void Edit(void* value, const Scalar& scalar) const { Set(value, scalar); }

    void Read(void* value, const Json& json, const ReadContext& context) const override;
    void Write(const void* value, Json& json) const override;

private:
    /// Reading refuses a number that the value cannot hold rather than wrap it round or leave it undefined.
    void SetHeld(void* value, const Scalar& number, const Json& json) const;

    Kind kind_;
    const EnumNames* names_;
};

/// Two to four floats in a row: a vector, a Rect or a Color. JSON gives a list, one number for all, or "#RRGGBB".
class VectorType final : public TypeInfo {
public:
    VectorType(std::string name, int size, bool isColor) : TypeInfo(std::move(name)), size_(size), isColor_(isColor) {}

    int Size() const { return size_; }
    bool IsColor() const { return isColor_; }

    void Read(void* value, const Json& json, const ReadContext& context) const override;
    void Write(const void* value, Json& json) const override;
    void Copy(void* to, const void* from, const CloneMap& clones) const override;

private:
    int size_;
    bool isColor_;
};

struct Field {
    std::string_view name;
    TypeGetter type;

    /// From the record's address to the field's.
    std::function<void*(void* record)> locate;

    const void* In(const void* record) const { return locate(const_cast<void*>(record)); }
};

struct Method {
    std::string_view name;

    /// Missing arguments are 0 or empty. A method that gives a routine has it started on its component.
    std::function<void(void* record, const std::vector<Scalar>& arguments)> call;
};

/// A class or struct: a JSON object. Keys that are absent or null leave their fields as they are.
class RecordType final : public TypeInfo {
public:
    using TypeInfo::TypeInfo;

    /// Inherited members come first.
    const std::vector<Field>& Fields() const { return fields_; }
    const std::vector<Method>& Methods() const { return methods_; }
    const Field* FindField(std::string_view name) const;
    const Method* FindMethod(std::string_view name) const;

    void Inherit(const RecordType& base, void* (*toBase)(void*));
    void AddField(std::string_view memberName, TypeGetter type, void* (*locate)(void*));
    void AddMethod(std::string_view name, void (*call)(void*, const std::vector<Scalar>&));

    void Read(void* value, const Json& json, const ReadContext& context) const override;
    void Write(const void* value, Json& json) const override;
    void Copy(void* to, const void* from, const CloneMap& clones) const override;

private:
    std::vector<Field> fields_;
    std::vector<Method> methods_;
};

/// A sequence: a JSON list, which replaces what the sequence held.
class ListType : public TypeInfo {
public:
    explicit ListType(TypeGetter element) : TypeInfo("List"), element_(element) {}

    const TypeInfo& Element() const { return element_(); }
    virtual std::size_t Size(const void* list) const = 0;
    virtual void Resize(void* list, std::size_t size) const = 0;
    virtual void* At(void* list, std::size_t index) const = 0;

    void Read(void* value, const Json& json, const ReadContext& context) const override;
    void Write(const void* value, Json& json) const override;
    void Copy(void* to, const void* from, const CloneMap& clones) const override;

private:
    TypeGetter element_;
};

/// A map with text, integer or enum keys: a JSON object, whose members are stored over those of the same key.
class MapType : public TypeInfo {
public:
    using Visitor = std::function<void(const std::string& key, void* value)>;

    explicit MapType(TypeGetter element) : TypeInfo("Map"), element_(element) {}

    const TypeInfo& Element() const { return element_(); }
    virtual void ForEach(void* map, const Visitor& visit) const = 0;
    virtual void Clear(void* map) const = 0;

    /// A new default value under `key`. Throws when the key does not fit.
    virtual void* Put(void* map, const std::string& key) const = 0;

    void Read(void* value, const Json& json, const ReadContext& context) const override;
    void Write(const void* value, Json& json) const override;
    void Copy(void* to, const void* from, const CloneMap& clones) const override;

private:
    TypeGetter element_;
};

/// A value that may be absent: null in JSON.
class OptionalType : public TypeInfo {
public:
    explicit OptionalType(TypeGetter element) : TypeInfo("Optional"), element_(element) {}

    const TypeInfo& Element() const { return element_(); }

    /// Null while absent.
    virtual void* Get(void* optional) const = 0;
    virtual void* Emplace(void* optional) const = 0;
    virtual void Reset(void* optional) const = 0;

    void Read(void* value, const Json& json, const ReadContext& context) const override;
    void Write(const void* value, Json& json) const override;
    void Copy(void* to, const void* from, const CloneMap& clones) const override;

private:
    TypeGetter element_;
};

/// A Handle: a path in JSON.
class ReferenceType : public TypeInfo {
public:
    using TypeInfo::TypeInfo;

    virtual Handle<Object> Get(const void* handle) const = 0;

    /// Points the handle at `object` or, given a scene object, at its fitting component. False when none fits.
    virtual bool Set(void* handle, Object* object) const = 0;

    void Read(void* value, const Json& json, const ReadContext& context) const override;
    void Write(const void* value, Json& json) const override;
    void Copy(void* to, const void* from, const CloneMap& clones) const override;
};

/// An AssetRef: a path in JSON or, for an asset class that is itself described, the asset written in place.
class AssetType : public TypeInfo {
public:
    explicit AssetType(const std::type_info& assetClass) : TypeInfo(PlainName(assetClass)), class_(assetClass) {}

    virtual AssetRef<Asset> Get(const void* reference) const = 0;

    /// False when the asset is not of the reference's class.
    virtual bool Set(void* reference, const AssetRef<Asset>& asset) const = 0;

    void Read(void* value, const Json& json, const ReadContext& context) const override;
    void Write(const void* value, Json& json) const override;

private:
    virtual void ReadInPlace(void* reference, const Json& json, const ReadContext& context) const = 0;

    const std::type_info& class_;
};

} // namespace lorimel
