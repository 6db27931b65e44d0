#include "engine/assets/PictureFormats.h"
#include "pack/Content.h"
#include "pack/checks/Checks.h"

namespace lorimel::pack {

void CheckSpriteColumn(Content& content, const std::string& table, const std::string& column, const std::string& folder)
{
    for (const TableRow& row : content.tables[table]) {
        const std::string name = row.fields.value(column, "");
        if (!name.empty() && !content.Has(kSpriteKind, folder + "/" + name))
            content.problems.Report(row.source, column, "there is no sprite " + folder + "/" + name);
    }
}

void CheckGoodsIcons(Content& content)
{
    for (const char* column : {"pic_res", "pic_res_big"})
        CheckSpriteColumn(content, "global_item", column, "MatchCommon/MatchCommon");
}

} // namespace lorimel::pack
