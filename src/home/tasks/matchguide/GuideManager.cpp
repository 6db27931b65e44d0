#include "home/tasks/matchguide/GuideManager.h"

#include "engine/render/Camera.h"

namespace lorimel {

// TODO(GuideManager): the steps.
std::string GuideManager::StepName(GuideType type, int level, int step)
{
    return {};
}
void GuideManager::ShowGuide(GuideType type, int level) {}
void GuideManager::NextGuide() {}
const GuideManager::Rows& GuideManager::GuideList()
{
    return guideList_;
}
bool GuideManager::CanInteractive(const int2& slotPos) const
{
    return true;
}
bool GuideManager::CanInteractive(int boosterId) const
{
    return true;
}
bool GuideManager::isBeenOccupied(const int2& slotPos) const
{
    return false;
}
void GuideManager::ClearGuideUI() {}

} // namespace lorimel
