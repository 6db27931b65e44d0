/*
 * Opens a message box, fills it from a PopupInfo and reports the button pressed. PrivateAwake
 * hands the template's paths to BindBox, which must come before Fill, since Fill finds the labels
 * through paths_ and sizes the board through fit_. A derived box needs only to bind other paths.
 */
#include "ui/dialogs/UIMsgBoxController.h"

#include "engine/ui/graphics/LabelBase.h"
#include "ui/window/UIManager.h"

namespace lorimel {

void UIMsgBoxController::Popup(const PopupInfo& info)
{
    if (const auto box = UIManager::Instance().OpenWindow<UIMsgBoxController>())
        box->Fill(info);
}

bool UIMsgBoxController::OnBack()
{
    // With canBackClose off this returns true without asking the base class, so the box stays
    // open.
    return !info_.canBackClose || UIWindow::OnBack();
}

void UIMsgBoxController::PrivateAwake()
{
    BindBox({"TxtTitle", "TxtContent", "ButtonGroup/BtnSure", "ButtonGroup/BtnCancel", "BtnClose"});
}

void UIMsgBoxController::BindBox(Paths paths)
{
    paths_ = std::move(paths);
    OnClick(paths_.ok, &UIMsgBoxController::BtnSure_Click);
    // An empty path means that the template lacks the part, so nothing is looked up for it.
    if (!paths_.cancel.empty())
        OnClick(paths_.cancel, &UIMsgBoxController::BtnClose_Click);
    OnClick(paths_.close, &UIMsgBoxController::BtnClose_Click);
    fit_.emplace(Owner(), *Child("BaseBoard"), *LabelAt(paths_.content));
}

void UIMsgBoxController::Fill(const PopupInfo& info)
{
    info_ = info;
    if (!paths_.title.empty())
        LabelAt(paths_.title)->SetText(info.title);
    LabelAt(paths_.content)->SetText(info.content);
    LabelAt(paths_.ok + "/Text")->SetText(info.txtOk);
    if (!paths_.cancel.empty()) {
        LabelAt(paths_.cancel + "/Text")->SetText(info.txtCancel);
        SetVisible(paths_.cancel, info.showCancel);
    }
    SetVisible(paths_.close, info.showClose);
    fit_->Fit();
}

void UIMsgBoxController::BtnSure_Click()
{
    if (const std::function<void()> listener = info_.onButtonOk)
        listener();
    CloseWindowWithinUIMgr(true);
}

void UIMsgBoxController::BtnClose_Click()
{
    CloseWindowWithinUIMgr(true);
    if (info_.onButtonCancel)
        info_.onButtonCancel();
}

} // namespace lorimel
