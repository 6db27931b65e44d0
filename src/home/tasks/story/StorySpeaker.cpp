/*
 * Moves, fades and dims the objects of one side of the dialogue layer. Each tween it starts goes
 * through Track into tweens_, and Settle drives those to their end, so that a new line or a reset
 * starts from a settled state. The tweens that are returned can be waited on; the dimming and a
 * portrait's change of picture run without anyone waiting.
 */
#include "home/tasks/story/StorySpeaker.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "framework/assets/AssetLoaderUtils.h"
#include "gamedata/tables/DataVisiter.h"
#include "gamedata/tables/StoryTables.h"

namespace lorimel {

namespace {

constexpr char kPortraitAtlas[] = "Portrait/Portrait";
constexpr Color kDimmed{0.62f, 0.62f, 0.68f, 1};
constexpr float kDimmedScale = 0.8f;

} // namespace

// Child searches below BindingRoot, which is bottomGroup_, and the paths use side_, so these two
// members must stay declared ahead of the handles.
StorySpeaker::StorySpeaker(Handle<SceneObject> bottomGroup, std::string side, bool mirrored)
    : bottomGroup_(std::move(bottomGroup)),
      side_(std::move(side)),
      mirrored_(mirrored),
      figure_(Child(side_ + "NPCGroup")),
      portrait_(figure_->Require("CharacterImage")),
      namePlate_(Child("DialogGroup/" + side_ + "CharacterNameGroup")),
      box_(Child("DialogGroup/" + side_ + "DialogGroup")),
      text_(box_->Require("DialogText"))
{
}

void StorySpeaker::Reset()
{
    // Completing comes first, as a finishing tween runs its callback, and that of
    // AnimatePortrait(true) would switch the figure on again.
    Settle();
    figure_->SetLocalPosition(Marker("Original"));
    figure_->SetActive(false);
    portrait_->SetLocalScale(Facing());
    ShowBox(false);
    for (const Handle<SceneObject>& faded : {namePlate_, box_, text_})
        faded->GetComponent<CanvasGroup>()->SetAlpha(0);
    box_->Require("CornerImage")->SetActive(false);
}

void StorySpeaker::Settle()
{
    // The list is emptied before the loop, so a callback that tracks a new tween does not grow the
    // vector being walked.
    for (const Tween& tween : std::exchange(tweens_, {}))
        tween.Complete();
}

void StorySpeaker::SetLine(const TableStory& line, bool fade)
{
    const auto role = DataVisiter::Instance().GetTableRole(line.role_id);
    namePlate_->Require<Label>("BgImage/NameText")->SetText(role ? role->role_name : "");
    text_->GetComponent<Label>()->SetText(line.en);

    const Handle<Image> image = portrait_->GetComponent<Image>();
    const AssetRef<Sprite> sprite = AssetLoaderUtils::Instance().GetSpriteFromAtals(kPortraitAtlas, line.look_id);
    // A missing sprite leaves the old picture standing, and an unchanged one is not faded out and
    // in for nothing.
    if (!sprite || sprite == image->GetSprite())
        return;
    const auto swap = [image, sprite] {
        image->SetSprite(sprite);
        image->SetNativeSize();
    };
    if (fade) {
        Track(Sequence{}
                  .Then(Tweens::Fade(image, 0, kAnimPortraitDuration))
                  .Call(swap)
                  .Then(Tweens::Fade(image, 1, kAnimPortraitDuration))
                  .BoundTo(image));
    } else {
        swap();
    }
}

void StorySpeaker::ShowBox(bool show) const
{
    namePlate_->SetActive(show);
    box_->SetActive(show);
}

Tween StorySpeaker::AnimatePortrait(bool show)
{
    if (show)
        figure_->SetActive(true);
    // When hiding, the figure is switched off only after the slide, which would not be seen
    // otherwise.
    return Track(Tweens::LocalMove(figure_, Marker(show ? "Target" : "Original"), kAnimPortraitDuration)
                     .OnComplete([this, show] { figure_->SetActive(show); }));
}

Tween StorySpeaker::AnimateName(bool show)
{
    if (show)
        ShowBox(true);
    const float alpha = show ? 1 : 0;
    Track(Tweens::Fade(box_, alpha, kAnimNameDuration));
    // Box and plate fade side by side over the same 0.2 seconds, so the end of this one can hide
    // both.
    return Track(Tweens::Fade(namePlate_, alpha, kAnimNameDuration).OnComplete([this, show] { ShowBox(show); }));
}

Tween StorySpeaker::AnimateDialogText(bool show, bool hasNext)
{
    box_->Require("CornerImage")->SetActive(show && hasNext);
    if (show)
        text_->GetComponent<CanvasGroup>()->SetAlpha(0);
    return Track(Tweens::Fade(text_, show ? 1 : 0, kAnimDialogDuration));
}

void StorySpeaker::LitPortrait(bool light)
{
    portrait_->GetComponent<Image>()->SetColor(light ? Color::White() : kDimmed);
    // Facing keeps the mirror's sign: on the mirrored side the dimmed scale is -0.8, 0.8, 0.8.
    Track(Tweens::Scale(portrait_, Facing() * (light ? 1 : kDimmedScale), kAnimPortraitLit));
}

Tween StorySpeaker::Track(Tween tween)
{
    tweens_.push_back(tween);
    return tween;
}

Vec3 StorySpeaker::Marker(std::string_view kind) const
{
    // For side Left and kind Target this finds LeftNPCTargetPosition.
    return Child(fmt::format("{}NPC{}Position", side_, kind))->LocalPosition();
}

} // namespace lorimel
