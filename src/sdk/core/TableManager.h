/// The SDK's table loader, which the start-up points at the tables' folder.
#pragma once

#include "sdk/core/Manager.h"
#include "sdk/core/TableLoader.h"

namespace lorimel {

class TableManager final : public Manager<TableManager>, public TableLoader {
public:
    static constexpr std::string_view kFullTypeName = "QuorvinSDK.TableManager";
};

} // namespace lorimel
