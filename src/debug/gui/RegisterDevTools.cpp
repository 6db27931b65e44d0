#include "debug/gui/RegisterDevTools.h"

#include "debug/gui/DevGui.h"

namespace lorimel {

void RegisterDevTools()
{
    DevGui::Install();
}

} // namespace lorimel
