/// The game's own table loader. Unlike the SDK's it knows the tables' folder from the start, so it serves callers that
/// come before the SDK is set up.
#pragma once

#include "framework/singleton/CommonSingleton.h"
#include "sdk/core/TableLoader.h"

namespace lorimel {

class CTableManager final : public CommonSingleton<CTableManager>, public TableLoader {
public:
    CTableManager() : TableLoader{"Configs"} {}
};

} // namespace lorimel
