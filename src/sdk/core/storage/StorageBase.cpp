/*
 * Resets a record and converts it to and from JSON by walking its RecordType description, going
 * down into nested records.
 */
#include "sdk/core/storage/StorageBase.h"

namespace lorimel {

namespace {

void ResetFields(const RecordType& type, void* record)
{
    for (const Field& field : type.Fields()) {
        if (const auto* resettable = field.type().As<IResettableType>())
            resettable->Reset(field.locate(record));
        else if (const auto* nested = field.type().As<RecordType>())
            ResetFields(*nested, field.locate(record));
    }
}

} // namespace

void StorageBase::Clear()
{
    ResetFields(Type(), Address());
}

Json StorageBase::ToJson() const
{
    Json json;
    // The cast to void yields the start of the most derived object, the same address that
    // Address() gives.
    Type().Write(dynamic_cast<const void*>(this), json);
    return json;
}

void StorageBase::FromJson(const Json& json)
{
    Type().Read(Address(), json, {});
}

} // namespace lorimel
