#include "home/tasks/story/StorySubSystem.h"

#include "framework/util/CommonUtil.h"

namespace lorimel {

// TODO(StorySubSystem): the window.
void StorySubSystem::StartDialog(int id, std::function<void()> onDialogExit)
{
    CommonUtil::allowClickItem = true;
    if (onDialogExit)
        onDialogExit();
}

} // namespace lorimel
