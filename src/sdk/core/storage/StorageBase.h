#pragma once

#include "engine/core/JsonFwd.h"
#include "sdk/core/storage/StorageTypes.h"

#include <cstdint>
#include <memory>
#include <string>

namespace lorimel {

/// A record of the save. Its fields are `Saved` values, containers and nested records, each named as its JSON key;
/// stored saves and the server's copies depend on those names, misspellings included. The JSON, the reset and the
/// inspector all follow from the record's description. Derive through `StorageRecord`.
class StorageBase {
public:
    virtual ~StorageBase() = default;

    /// Resets every field in place, each counting as a change: 0, false, "" and empty containers.
    void Clear();

    /// An unset text is written as null.
    Json ToJson() const;
    /// Fills the record in place, without counting as a change. Throws on JSON that does not fit.
    void FromJson(const Json& json);

    /// The description of the record's class, and the address that it applies to.
    virtual const RecordType& Type() const = 0;
    void* Address() { return dynamic_cast<void*>(this); }

    /// Another record of the same class, as its constructor leaves it.
    virtual std::unique_ptr<StorageBase> MakeBlank() const = 0;
};

/// Compiled once for each record, from the list in records/StorageRecords.cpp; a new record needs its line there.
template <class Record>
class StorageRecord : public StorageBase {
public:
    const RecordType& Type() const override;
    std::unique_ptr<StorageBase> MakeBlank() const override;
};

} // namespace lorimel
