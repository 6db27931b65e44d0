#include "ui/RegisterUi.h"

#include "engine/reflect/ClassRegistry.h"
#include "ui/feedback/WaitingManager.h"

namespace lorimel {

void RegisterUi()
{
    RegisterClasses<WaitingManager>();
}

} // namespace lorimel
