/*
 * Steps through a level's guide, one table row at a time. ShowGuide clears whatever ran before and
 * hands over to NextGuide, and each Advance removes the old step, waits a short gap and creates
 * the next, until no row matches. guideView_ is the shared state: the board's questions about what
 * may be tapped are answered from it, and it is empty in the gap.
 */
#include "home/tasks/matchguide/GuideManager.h"

#include "debug/DebugConfig.h"
#include "engine/core/Log.h"
#include "engine/object/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/TapHold.h"
#include "framework/systems/BackEventManager.h"
#include "framework/util/ColorUtils.h"
#include "gamedata/constants/CacheUtil.h"
#include "gamedata/family/AubrellCommon.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "gamedata/tables/CachedTable.h"
#include "gamedata/tables/GuideTables.h"
#include "home/tasks/matchguide/GuideViewProcess.h"

namespace lorimel {

namespace {

constexpr float kStepGapSeconds = 0.2f;
constexpr int kNoPosition = -1;

void ReportFunnel(int position)
{
    if (position != kNoPosition)
        AubrellCommon::Instance().InvokeMatchBI(AubrellPos{position});
}

/// True the first time that it is asked at the player's present level.
bool TakeOnlyRun()
{
    // The key holds the player's level, not the guide's, so guides limited to one run share a
    // single run per player level.
    const std::string key = fmt::format("postpositionbooster_{}", MUserInfoManager::Instance().GetLevel());
    if (CacheUtil::GetInt(key) > 0)
        return false;
    CacheUtil::SaveInt(key, 1);
    return true;
}

} // namespace

std::string GuideManager::StepName(GuideType type, int level, int step)
{
    return fmt::format("Guide{}{}_{}", EnumName(type), level, step);
}

const GuideManager::Rows& GuideManager::GuideList()
{
    // Built on first use. The map points into the table, whose rows must stay in place, and of two
    // rows with one name the later wins.
    if (guideList_.empty()) {
        for (const TableMGuide& row : CachedTable<TableMGuide>::Rows())
            guideList_[row.name] = &row;
    }
    return guideList_;
}

void GuideManager::ShowGuide(GuideType type, int level)
{
    if (DebugConfig::Instance().hideGuide)
        return;
    EndGuide();
    // Advance counts up before it looks for a row, so -1 makes the first step 0.
    guideStep_ = -1;
    currentGuideID_ = level;
    currType_ = type;

    const auto first = GuideList().find(StepName(type, level, 0));
    // Asking TakeOnlyRun also uses up the run, so it comes last and only for rows marked onlyOnce.
    if (first == guideList_.end() || (first->second->onlyOnce && !TakeOnlyRun()))
        return;
    SetGuiding(true);
    NextGuide();
}

void GuideManager::NextGuide()
{
    // A second tap in the gap would skip a step that the player has not seen.
    if (isGuiding_ && !inGap_)
        StartRoutine(Advance());
}

Routine GuideManager::Advance()
{
    // The step goes at once, and the board or the next step would take the taps that were aimed at it.
    TapHold::Leave(static_cast<bool>(guideView_), true);
    // Empty on the first advance, when there is no step to complete and guideConfig_ may still be
    // null.
    if (guideView_) {
        guideView_->guideEnd();
        ReportFunnel(guideConfig_->biCompleteID);
    }
    ClearStep();
    RecordFinishLevel();
    ++guideStep_;

    inGap_ = true;
    co_yield Seconds{kStepGapSeconds};
    inGap_ = false;

    guideView_ = CreateGuideView();
    if (guideView_) {
        Log::Info("The guide step {} shows", guideConfig_->name);
        ReportFunnel(guideConfig_->biShowID);
    } else
        SetGuiding(false);
}

Handle<GuideView> GuideManager::CreateGuideView()
{
    const auto row = GuideList().find(StepName(currType_, currentGuideID_, guideStep_));
    if (row == guideList_.end())
        return {};
    // Kept while the step shows, because the next Advance reads its biCompleteID.
    guideConfig_ = row->second;

    const auto view = Instantiate(GuideView::Template("GuideInGame"), guideElementContainer_);
    const auto process = view->GetOrAddComponent<GuideViewProcess>();
    process->SetConfig(*guideConfig_, RectTransform::Of(*guideCanvas_));
    return process;
}

bool GuideManager::CanInteractive(const int2& slotPos) const
{
    // Without a step every cell is free; with one, only the listed cells are, so an empty list
    // blocks the whole board.
    return !guideView_ || std::ranges::count(guideView_->guideClickPos, slotPos) > 0;
}

bool GuideManager::CanInteractive(int boosterId) const
{
    return !guideView_ || guideView_->guideBoosterId == boosterId;
}

bool GuideManager::isBeenOccupied(const int2& slotPos) const
{
    return guideView_ && std::ranges::count(guideView_->guideOccupiedPos, slotPos) > 0;
}

bool GuideManager::Back()
{
    return guideView_ && guideView_->OnBack();
}

void GuideManager::ClearGuideUI()
{
    EndGuide();
    RecordFinishLevel();
}

void GuideManager::EndGuide()
{
    // A routine stopped in its gap never reaches the line that clears inGap_. Left set, the flag
    // would make NextGuide ignore the next guide.
    StopAllRoutines();
    inGap_ = false;
    ClearStep();
    SetGuiding(false);
}

void GuideManager::ClearStep()
{
    // Dropped before its object is destroyed, so the checks on guideView_ already see no step.
    guideView_ = nullptr;
    ColorUtils::DestroyAllChildren(guideElementContainer_);
    ColorUtils::DestroyAllChildren(guideUiContainer_);
}

void GuideManager::RecordFinishLevel() const
{
    // Stores the number after the guide's level: 11 for the guide of level 10.
    CacheUtil::SaveInt("GuideFinishLevel", currentGuideID_ + 1);
}

void GuideManager::SetGuiding(bool guiding)
{
    isGuiding_ = guiding;
    // Both change together, so leaving by the back key is held off exactly while a guide runs,
    // gaps included.
    BackEventManager::Instance().ForbidenExit = guiding;
}

} // namespace lorimel
