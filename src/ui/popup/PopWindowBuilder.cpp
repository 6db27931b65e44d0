#include "ui/popup/PopWindowBuilder.h"

#include "ui/window/UIManager.h"

namespace lorimel {

void PopWindowBuilder::Pop(PopName pop, const IntentData& intentData)
{
    UIManager::Instance().OpenWindow(EnumName(pop), intentData);
}

} // namespace lorimel
