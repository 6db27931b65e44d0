#include "screens/UIInterface.h"

#include "framework/routines/RoutineManager.h"
#include "ui/popup/CommonPanelData.h"
#include "ui/popup/PopWindowBuilder.h"

namespace lorimel {

namespace {

Routine CoShowMsgBox(UIMsgBoxController::PopupInfo info)
{
    co_yield NextFrame{};

    CommonPanelData dialog;
    dialog.title = info.title;
    dialog.message = info.content;
    dialog.okBtnName = info.txtOk;
    dialog.okListener = info.onButtonOk;
    dialog.thirdBtnListener = info.onButtonCancel;
    dialog.displayCloseBtn = info.showClose;
    dialog.canBackClose = info.canBackClose;
    PopWindowBuilder::Instance().Pop(PopName::CommonDialogPanel, {std::move(dialog)});
}

} // namespace

void UIInterface::ShowMsgBox(UIMsgBoxController::PopupInfo popupInfo)
{
    RoutineManager::Instance().StartRoutine(CoShowMsgBox(std::move(popupInfo)));
}

} // namespace lorimel
