#include "platform/SimulatedDialog.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/object/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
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

/// The ways a notice can lie, in the order tried: as a card, or as a strip of one line with its tag at the start, at
/// the foot of the screen or at its head. Sizes are in the notice's canvas units.
struct NoticeForm {
    bool strip;
    bool atHead;
};
constexpr NoticeForm kNoticeForms[] = {{false, false}, {false, true}, {true, false}, {true, true}};
constexpr Vec2 kCardSize{1040, 116};
constexpr float kStripHeight = 46;
constexpr float kStripWidth = 1320;
constexpr float kScreenMargin = 6;
constexpr Vec2 kTagSize{480, 42};

/// The notice's card and its tag, together, with the card's rectangle first.
std::array<Rect, 2> Footprint(NoticeForm form, Vec2 screen)
{
    const float width = std::min(form.strip ? kStripWidth : kCardSize.x, screen.x - 2 * kScreenMargin);
    const float height = form.strip ? kStripHeight : kCardSize.y;
    const float bottom = form.atHead ? screen.y - kScreenMargin - height : kScreenMargin;
    const Rect card{(screen.x - width) / 2, bottom, width, height};
    if (form.strip)
        return {card, Rect{card.x + kScreenMargin, card.y + (height - kTagSize.y) / 2, kTagSize.x, kTagSize.y}};
    // A card wears its tag as a badge on the edge that faces the middle of the screen.
    const float edge = form.atHead ? card.y : card.Max().y;
    return {card, Rect{(screen.x - kTagSize.x) / 2, edge - kTagSize.y / 2, kTagSize.x, kTagSize.y}};
}

/// Where the texts of everything else on the screen lie, in the units of `canvas`.
std::vector<Rect> TextsBeneath(const Canvas& canvas)
{
    const float scale = canvas.ScaleFactor();
    std::vector<Rect> texts;
    for (const Canvas* other : Canvas::All()) {
        if (!other->IsRoot() || other == &canvas || !other->Owner().ActiveInHierarchy())
            continue;
        const Handle<Camera> camera = other->WorldCamera();
        if (!camera)
            continue;
        for (const Handle<LabelBase>& label : other->Owner().GetComponentsInChildren<LabelBase>()) {
            if (!label->IsRunning() || label->Text().empty() || label->Alpha() <= 0)
                continue;
            const auto corners = RectTransform::Of(label->Owner()).WorldCorners();
            const Vec2 first{camera->WorldToScreenPoint(corners[0])};
            Rect around = Rect::FromCorners(first, first);
            for (const Vec3& corner : corners) {
                const Vec2 point{camera->WorldToScreenPoint(corner)};
                around = Rect::FromCorners(glm::min(around.Min(), point), glm::max(around.Max(), point));
            }
            texts.push_back(Rect::FromCorners(around.Min() / scale, around.Max() / scale));
        }
    }
    return texts;
}

/// The first form that covers no text; a strip at the foot when every form would.
NoticeForm ChooseNoticeForm(Vec2 screen, const std::vector<Rect>& texts)
{
    for (const NoticeForm form : kNoticeForms) {
        const std::array<Rect, 2> footprint = Footprint(form, screen);
        const bool covers = std::ranges::any_of(
            texts, [&](const Rect& text) { return footprint[0].Overlaps(text) || footprint[1].Overlaps(text); });
        if (!covers)
            return form;
    }
    return kNoticeForms[2];
}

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
    notice->StartRoutine(notice->CloseAfter(kNoticeSeconds));

    // A notice leaves the game in view, so it lies where it hides no text of what is beneath: the windows of the game
    // and any other simulated screen, with the ribbons at the head of the screen and the rows at its foot.
    Canvas& canvas = *notice->Owner().Require<Canvas>("Canvas");
    canvas.FitToCamera();
    const Vec2 screen = canvas.GetRectTransform().Size();
    const NoticeForm form = ChooseNoticeForm(screen, TextsBeneath(canvas));
    const auto [card, badge] = Footprint(form, screen);
    const auto place = [](RectTransform& rect, const Rect& where) {
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition(where.Min());
        rect.SetSize(where.Size());
    };
    place(RectTransform::Of(notice->Content()), card);
    place(RectTransform::Of(*notice->Owner().Require("Canvas/SimulatedTag")), badge);
    if (form.strip) {
        notice->Content().Require("Heading")->SetActive(false);
        RectTransform& line = RectTransform::Of(*notice->Content().Require("Detail"));
        line.SetAnchors({0, 0}, {1, 1});
        line.SetOffsets({badge.Max().x - card.x + kScreenMargin, 0}, {-kScreenMargin, 0});
        notice->SetText("Detail", fmt::format("{}: {}", heading, detail));
    } else {
        notice->SetText("Heading", heading);
        notice->SetText("Detail", detail);
    }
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
