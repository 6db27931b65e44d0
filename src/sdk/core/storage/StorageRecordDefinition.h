/// The members of StorageRecord. They are slow to compile, so only a file that instantiates one includes this.
#pragma once

#include "sdk/core/storage/StorageBase.h"

namespace lorimel {

template <class Record>
const RecordType& StorageRecord<Record>::Type() const
{
    return RecordTypeOf<Record>();
}

template <class Record>
std::unique_ptr<StorageBase> StorageRecord<Record>::MakeBlank() const
{
    return std::make_unique<Record>();
}

} // namespace lorimel
