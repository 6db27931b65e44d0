/*
 * Fills one simulated dialog with the caller's texts and turns its two answers into messages to a
 * scene object. The static handle remembers the last dialog, so that the next Show can close it
 * first.
 */
#include "platform/PrivacyDialog.h"

#include "engine/core/Log.h"
#include "engine/object/Scene.h"
#include "platform/Links.h"
#include "platform/SimulatedDialog.h"

namespace lorimel::PrivacyDialog {

namespace {

std::function<void()> Tell(const std::string& receiver, const char* method)
{
    // The name is copied and looked up only at the answer, so an object that appeared after Show
    // is found too. `method` stays a bare pointer and must outlive the dialog, as a literal does.
    return [=] {
        const Handle<SceneObject> object = Scene::Find(receiver);
        if (!object || !object->SendMessage(method, {std::string{}}))
            Log::Warning("No object \"{}\" took the message {}", receiver, method);
    };
}

} // namespace

void Show(const Texts& texts, const std::string& receiver)
{
    static Handle<SimulatedDialog> dialog;
    if (dialog)
        dialog->Close();

    dialog = SimulatedDialog::Show("PrivacyDialog");
    dialog->SetText("Panel/Ribbon/TitleText", texts.title);
    dialog->SetText("Panel/Message/Text", texts.message);
    dialog->SetText("Panel/LinkButton/Text", texts.linkTitle);
    dialog->SetText("Panel/AgreeButton/Text", texts.agreeTitle);
    dialog->SetText("Panel/CancelButton/Text", texts.cancelTitle);
    dialog->OnTap("Panel/LinkButton", [url = texts.linkUrl] { Links::Open(url); });
    dialog->OnAnswer("Panel/AgreeButton", Tell(receiver, "OnPrivacyAccepted"));
    dialog->OnAnswer("Panel/CancelButton", Tell(receiver, "OnPrivacyRefused"));
}

} // namespace lorimel::PrivacyDialog
