#include "match/flow/hud/LevelStart.h"

namespace lorimel {

// TODO(LevelStart): all of it.
void LevelStart::OnCreate()
{
    SceneAssistant::OnCreate();
}

void LevelStart::OnStart() {}

} // namespace lorimel
