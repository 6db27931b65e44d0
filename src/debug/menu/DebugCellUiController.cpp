/*
 * Turns one menu entry into a labelled button, whose click hands the parent's two field texts to
 * the entry's callback.
 */
#include "debug/menu/DebugCellUiController.h"

#include "debug/menu/DebugUiController.h"
#include "gamedata/family/Sound.h"

namespace lorimel {

void DebugCellUiController::SetData(Handle<DebugUiController> parent, DebugCfg itemData)
{
    parent_ = std::move(parent);
    itemData_ = std::move(itemData);
    SetText("Text", itemData_.TitleStr);
}

void DebugCellUiController::OnStart()
{
    OnClick(".", &DebugCellUiController::OnClickRootButton);
}

void DebugCellUiController::OnClickRootButton()
{
    PlaySound(Sound::Toggle);
    // Calling an empty std::function throws, so an entry without a command just plays the sound.
    if (itemData_.ClickCallBack)
        itemData_.ClickCallBack(parent_->InputText1(), parent_->InputText2());
}

} // namespace lorimel
