#include "debug/inspector/tools/GUITools.h"

#include "debug/inspector/tools/GameGUITools.h"
#include "engine/core/Immortal.h"

namespace lorimel::inspection {

GUITools::IGUITools& GUITools::Tools()
{
    return tools_ ? *tools_ : Immortal<GameGUITools>();
}

} // namespace lorimel::inspection
