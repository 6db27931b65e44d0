/*
 * Makes the debug components and windows known to the class and window registries, so that they
 * can be made by type afterwards. It only registers and opens nothing.
 */
#include "debug/RegisterDebug.h"

#include "debug/DebugConfig.h"
#include "debug/config/DebugConfigButtonItem.h"
#include "debug/config/TestConfigController.h"
#include "debug/menu/DebugButtonController.h"
#include "debug/menu/DebugCellUiController.h"
#include "debug/menu/DebugUiController.h"
#include "debug/panel/UIDebugPanelController.h"
#include "debug/tools/DebugPanel.h"
#include "debug/tools/DevLog.h"
#include "debug/tools/UICameraDebugController.h"
#include "debug/tools/UIInDevelopingController.h"
#include "engine/ui/graphics/LabelBase.h"
#include "engine/ui/widgets/InputField.h"
#include "ui/window/WindowRegistry.h"

namespace lorimel {

void RegisterDebug()
{
    RegisterClasses<DebugConfig, DebugButtonController, DebugUiController, DebugCellUiController, TestConfigController,
                    DebugConfigButtonItem, DebugPanel, DevLog>();
    RegisterWindows<UICameraDebugController, UIInDevelopingController>();
    // Registered apart from the two windows above because it names a layer of its own, Tips, where
    // they take the default.
    RegisterWindows<UIDebugPanelController>(UIWindowLayer::Tips);
}

} // namespace lorimel
