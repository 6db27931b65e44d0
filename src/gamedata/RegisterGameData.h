/// Makes the game data's components known to the engine, and fills the slots of the family facade.
#pragma once

namespace lorimel {

void RegisterGameData();

} // namespace lorimel
