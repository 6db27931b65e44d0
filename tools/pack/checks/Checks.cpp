/*
 * Runs the checks in the order of one table on the same Content, each inside its own call of
 * Catch; a new check takes part once it is added there.
 */
#include "pack/checks/Checks.h"

#include "pack/Content.h"

namespace lorimel::pack {

void RunChecks(Content& content)
{
    using Check = void (*)(Content&);
    const Check checks[] = {
        CheckTexts,  CheckCodePictures, CheckRowIds, CheckGoodsIcons, CheckSounds, CheckBoundChildren,
        CheckLevels, CheckRooms,        CheckTasks,  CheckStory,      CheckGuides, CheckTreats,
    };
    for (const Check check : checks)
        content.problems.Catch("", [&] { check(content); });
}

} // namespace lorimel::pack
