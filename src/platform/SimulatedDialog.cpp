#include "platform/SimulatedDialog.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/object/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/LabelBase.h"
#include "engine/ui/widgets/Button.h"
#include "platform/AnswerLater.h"

namespace lorimel {

namespace {

/// Above every camera of the game. Each dialog goes one higher than the last.
constexpr float kLowestDepth = 1000;
constexpr float kNoticeSeconds = 3;
/// Between a dialog's panel and the tag beneath it.
constexpr float kTagGap = 6;

Handle<SceneObject> LoadTemplate(std::string_view name)
{
    const Handle<SceneObject> source = Resources::Load<SceneObject>(fmt::format("Platform/{}", name));
    if (!source)
        throw std::runtime_error(fmt::format("There is no platform template \"{}\"", name));
    return source;
}

} // namespace

Handle<SimulatedDialog> SimulatedDialog::Show(std::string_view templateName)
{
    Log::Info("The simulated {} shows", templateName);
    static float depth = kLowestDepth;

    const Handle<SceneObject> source = LoadTemplate(templateName);
    const Handle<SceneObject> stage = Instantiate(LoadTemplate("SimulatedStage"));
    stage->SetName("SimulatedStage");
    stage->KeepAcrossScenes();
    stage->Require<Camera>("Camera")->SetDepth(++depth);

    const Handle<SimulatedDialog> dialog = stage->GetComponent<SimulatedDialog>();
    dialog->content_ = Instantiate(source, stage->Require("Canvas"));
    dialog->content_->SetName(std::string{templateName});
    dialog->content_->SetLayerOfTree(stage->Layer());
    dialog->content_->SetAsFirstSibling();

    // The top of the screen holds the ribbons of the game's windows, and a dialog's own ribbon is on its panel's
    // upper edge: the tag goes with the panel, just beneath it. A screen without a panel covers the whole game and
    // keeps the tag at the top.
    if (const Handle<SceneObject> panel = dialog->content_->Find("Panel")) {
        const Handle<SceneObject> tag = stage->Require("Canvas/SimulatedTag");
        tag->SetParent(panel, Keep::LocalPose);
        RectTransform& place = RectTransform::Of(*tag);
        place.SetAnchors({0.5f, 0}, {0.5f, 0});
        place.SetPivot({0.5f, 1});
        place.SetAnchoredPosition({0, -kTagGap});
    }
    return dialog;
}

void SimulatedDialog::ShowNotice(const std::string& heading, const std::string& detail)
{
    const Handle<SimulatedDialog> notice = Show("SimulatedNotice");
    notice->isNotice_ = true;
    notice->SetText("Heading", heading);
    notice->SetText("Detail", detail);
    notice->StartRoutine(notice->CloseAfter(kNoticeSeconds));

    // A notice leaves the game in view, and the top of the screen holds the ribbons of its windows: the tag goes
    // with the notice, as a badge on its upper edge, and hides as little more of the game as it can.
    const RectTransform& card = RectTransform::Of(notice->Content());
    RectTransform& tag = RectTransform::Of(*notice->Owner().Require("Canvas/SimulatedTag"));
    tag.SetAnchors({0.5f, 0}, {0.5f, 0});
    tag.SetPivot({0.5f, 0.5f});
    tag.SetAnchoredPosition({0, card.OffsetMax().y});
}

bool SimulatedDialog::IsAnyOpen()
{
    return static_cast<bool>(Frontmost());
}

Handle<SimulatedDialog> SimulatedDialog::Frontmost()
{
    const auto found = std::find_if(Running().rbegin(), Running().rend(),
                                    [](const SimulatedDialog* each) { return !each->isNotice_; });
    return found == Running().rend() ? nullptr : *found;
}

void SimulatedDialog::SetText(std::string_view labelPath, std::string text)
{
    content_->Require<LabelBase>(labelPath)->SetText(std::move(text));
}

void SimulatedDialog::OnTap(std::string_view buttonPath, std::function<void()> action)
{
    content_->Require<Button>(buttonPath)->onClick.Add(std::move(action));
}

void SimulatedDialog::OnAnswer(std::string_view buttonPath, std::function<void()> answer)
{
    OnTap(buttonPath, WhileAlive(this, [this, answer = std::move(answer)] { Answer(answer); }));
}

void SimulatedDialog::Close()
{
    Destroy(OwnerHandle());
}

void SimulatedDialog::OnUpdate()
{
    if (backAnswer_ && Input::BackPressed() && Frontmost() == this)
        Answer(backAnswer_);
}

void SimulatedDialog::Answer(const std::function<void()>& answer)
{
    if (IsDoomed())
        return;
    Log::Info("The simulated {} is answered", content_->Name());
    Close();
    AnswerLater(answer);
}

Routine SimulatedDialog::CloseAfter(float seconds)
{
    co_yield RealSeconds{seconds};
    Close();
}

} // namespace lorimel
