/// The game's own table loader.
#pragma once

#include "framework/singleton/CommonSingleton.h"
#include "sdk/core/TableManager.h"

namespace lorimel {

// TODO(CTableManager): read from its own folder.
class CTableManager final : public CommonSingleton<CTableManager> {
public:
    template <class T>
    std::vector<T> GetTable() const
    {
        return TableManager::Instance().GetTable<T>();
    }
};

} // namespace lorimel
