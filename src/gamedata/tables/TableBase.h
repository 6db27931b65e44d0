/// What every row of a configuration table has. A row's fields are spelled as the keys of its file, and the table's
/// name is the row's class name in lower case without "table" (see docs/content/tables.md).
#pragma once

#include "engine/reflect/Describe.h"

namespace lorimel {

struct TableBase {
    int GetID() const { return id; }

    int id = 0;

    LORIMEL_DESCRIBE(TableBase, void, id)
};

} // namespace lorimel
