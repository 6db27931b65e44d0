/*
 * Answers whether a guide is finished from two places: the save, and a set that lives only as long
 * as this run. The guide's table row decides which one is written, and SetFinished and IsFinished
 * follow the same rule.
 */
#include "home/tasks/guide/GuideSubSystem.h"

#include "framework/systems/StorageSubSystem.h"
#include "gamedata/tables/DataUtils.h"
#include "gamedata/tables/DataVisiter.h"
#include "gamedata/tables/GuideTables.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/core/storage/records/StorageMain.h"

namespace lorimel {

namespace {

StorageDictionary<std::string, int>& SavedGuides()
{
    return StorageSubSystem::Instance().mStorageMain().guide.guideFinished;
}

Checked<const TableGuide> RowOf(GuideId id)
{
    return DataVisiter::Instance().GetTableGuide(static_cast<int>(id));
}

} // namespace

bool GuideSubSystem::IsFinished(GuideId id, bool checkSave) const
{
    const auto row = RowOf(id);
    if (!row)
        return true;
    if (!checkSave)
        return cacheGuideFinished_.contains(id);
    // The question passes to the save point: if guide 3 depends on 7, only 7 is looked up. A chain
    // of save points has to end, since a circle would recurse forever.
    if (DataUtils::IsIdValid(row->save_depended))
        return IsFinished(GuideId{row->save_depended});
    return SavedGuides().ContainsKey(std::to_string(row->id));
}

void GuideSubSystem::SetFinished(GuideId id)
{
    const auto row = RowOf(id);
    if (!row)
        return;
    if (DataUtils::IsIdValid(row->save_depended)) {
        DebugUtil::Log("GuideSubSystem finish guide id = {}, but it has save point, id = {}, no storage", row->id,
                       row->save_depended);
        cacheGuideFinished_.insert(id);
    } else if (!IsFinished(id)) {
        // The check above keeps an id from being added twice.
        SavedGuides().Add(std::to_string(row->id), row->id);
        DebugUtil::Log("GuideSubSystem finish guide id = {}.", row->id);
    }
}

void GuideSubSystem::ResetStorage()
{
    SavedGuides().Clear();
}

void GuideSubSystem::SetShowingGuide(GuideId id)
{
    DebugUtil::Log("GuideSubSystem show guide id = {}", EnumName(id));
    showingGuide_ = id;
}

} // namespace lorimel
