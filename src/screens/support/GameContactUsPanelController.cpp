/*
 * Shows the support conversation as chat bubbles cloned from two templates in the scroll view, and
 * sends the player's new messages. Each showing requests the list, and its arrival replaces the
 * bubbles already there. A sent message is appended on its own, without another request. bubbles_
 * holds only the clones, so clearing it leaves the templates in place. sending_ lets one message
 * be under way at a time, and both the success and the failure handler clear it.
 */
#include "screens/support/GameContactUsPanelController.h"

#include "analytics/BIGameEvent.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/LabelBase.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/ScrollView.h"
#include "framework/assets/SceneObjectFactory.h"
#include "framework/text/TimeUtils.h"
#include "gamedata/online/ContactUsModel.h"
#include "protocol/user_complain.pb.h"
#include "screens/UIInterface.h"
#include "sdk/core/DebugUtil.h"
#include "ui/feedback/ToastManager.h"
#include "ui/window/BoundChildren.h"

namespace lorimel {

namespace {

constexpr char kScrollView[] = "ContactUS/MidImage/ScrollView";
constexpr float kScrollSeconds = 0.4f;

} // namespace

const BoundChildren GameContactUsPanelController::kBoundChildren{"GameContactUsPanel", {kScrollView}};

void GameContactUsPanelController::Initialize()
{
    inputText_ = Child<InputField>("ContactUS/Bottom/InputField");
    OnClick("ContactUS/Title/close", &PopWindow::CloseButtonClick);
    OnClick("ContactUS/Bottom/UpgradeButton", &GameContactUsPanelController::OnClickSendButton);
    // The title is not a text of the language tables.
    SetText("ContactUS/Title/Title", "Contact us");
    BIGameEvent::LogEvent(bi::GameEventType::GameEventContactUs, true);
}

void GameContactUsPanelController::ReloadUi()
{
    // The answer may come after the window is gone, so the callback that uses the window is
    // wrapped in WhileAlive. The error callback captures nothing and needs no such wrapping.
    ContactUsModel::Instance().GetMessageList(WhileAlive(this, [this] { OnGetMessageListResult(); }),
                                              [] { DebugUtil::Log("Get Message List Error"); });
}

void GameContactUsPanelController::OnGetMessageListResult()
{
    // The exchange empties bubbles_ before the loop starts, so no handle to a destroyed bubble is
    // left in it.
    for (const Handle<SceneObject>& bubble : std::exchange(bubbles_, {})) {
        bubble->SetActive(false);
        Destroy(bubble);
    }
    for (const proto::UserComplainMessage& message : ContactUsModel::Instance().MessageList().messages())
        AddCell(message);
    GotoScrollviewEnd();
}

void GameContactUsPanelController::AddCell(const proto::UserComplainMessage& itemData)
{
    // A REPLY is cloned from ContactUsItem2 and a COMPLAIN from ContactUsItem; a message of
    // another type gets no bubble.
    const bool reply = itemData.message_type() == proto::UserComplainMessage::REPLY;
    if (!reply && itemData.message_type() != proto::UserComplainMessage::COMPLAIN)
        return;

    const Handle<SceneObject> content = Child(kScrollView)->Require("Viewport/Content");
    const Handle<SceneObject> bubble =
        SceneObjectFactory::Clone(content->Require(reply ? "ContactUsItem2" : "ContactUsItem"));
    // Set directly, since what a player writes is never a text key.
    bubble->Require<LabelBase>("ChatGroup/TextBg/Text")->SetText(itemData.message());
    bubble->Require<LabelBase>("ChatGroup/TextBg/Text/TimeText")
        ->SetText(TimeUtils::GetDateByTimeStamp(static_cast<std::int64_t>(itemData.created_at())));
    bubble->SetActive(true);
    bubbles_.push_back(bubble);
    // The invitation is hidden with the first bubble, so a conversation without messages leaves it
    // as it was.
    SetVisible("ContactUS/MidImage/Invitation", false);
}

void GameContactUsPanelController::GotoScrollviewEnd() const
{
    // New bubbles change the content's height, so the layout is brought up to date before the
    // heights are read; otherwise the scroll would aim at the old end.
    Layout::Update();
    const Handle<ScrollView> list = Child<ScrollView>(kScrollView);
    // With content 900 high in a viewport of 600 the target is 300. With content 400 high the
    // difference is -200, which max raises to 0, so a short list is not pushed out of place.
    const float hidden = std::max(0.0f, list->Content().Height() - list->Viewport().Height());
    Tweens::AnchoredMoveY(list->Content().OwnerHandle(), hidden, kScrollSeconds);
}

void GameContactUsPanelController::OnClickSendButton()
{
    // An empty field only opens the message box and leaves sending_ alone. Otherwise the exchange
    // sets the flag and tests its old value in one step, so a second tap before the answer sends
    // nothing.
    if (inputText_->Text().empty()) {
        UIInterface::Instance().ShowMsgBox("&key.UI_CONTACTUS_POPUP_Title", "&key.UI_CONTACTUS_POPUP_EmptyMessage",
                                           UIMsgBoxController::COMMON_BUTTON_OK);
    } else if (!std::exchange(sending_, true)) {
        ContactUsModel::Instance().SenMyMessage(inputText_->Text(), WhileAlive(this, [this] { OnSendMessageResult(); }),
                                                WhileAlive(this, [this] { OnSendMessageError(); }));
    }
}

void GameContactUsPanelController::OnSendMessageResult()
{
    sending_ = false;
    inputText_->SetText("");
    // The bubble is filled from the model's message, not from the field, which is already blank
    // here.
    AddCell(ContactUsModel::Instance().TempSendMessage());
    GotoScrollviewEnd();
}

void GameContactUsPanelController::OnSendMessageError()
{
    // The text stays, to be sent again.
    sending_ = false;
    ToastManager::Instance().ShowMessage("&key.UI_CONTACTUS_POPUP_SendFailed");
}

} // namespace lorimel
