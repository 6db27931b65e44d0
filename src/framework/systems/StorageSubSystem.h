#pragma once

#include "framework/application/GlobalSystem.h"

namespace lorimel {

struct StorageDeco;
struct StorageMain;

/// Registers the game's save records with the storage manager, and hands out the two that nearly everyone reads.
class StorageSubSystem final : public GlobalSystem<StorageSubSystem>, public IInitable {
public:
    void Init() override;
    void Release() override {}

    /// These register the records anew when the storage manager has lost them.
    StorageMain& mStorageMain();
    StorageDeco& mStorageDeco();

private:
    template <class T>
    T& Record();
};

} // namespace lorimel
