#include "screens/RegisterScreens.h"

#include "engine/reflect/ClassRegistry.h"
#include "screens/loading/UIGameLoadController.h"
#include "screens/loading/UIGameLoadController2.h"
#include "screens/loading/UILoginController.h"
#include "ui/window/WindowRegistry.h"

namespace lorimel {

void RegisterScreens()
{
    RegisterClasses<UIGameLoadController, UIGameLoadController2>();
    RegisterWindows<UILoginController>();
}

} // namespace lorimel
