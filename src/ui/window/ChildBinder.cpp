/*
 * Carries out common actions on a template's children, each found by path at the moment of the
 * call. Since the look-up throws for a missing child, the results are used without a test.
 */
#include "ui/window/ChildBinder.h"

#include "engine/animation/clip/Animator.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/LabelBase.h"
#include "engine/ui/widgets/Button.h"
#include "gamedata/text/Localize.h"

namespace lorimel {

Handle<LabelBase> ChildBinder::LabelAt(std::string_view path) const
{
    return Child<LabelBase>(path);
}

Handle<Button> ChildBinder::OnClick(std::string_view path, std::function<void()> listener) const
{
    Handle<Button> button = Child<Button>(path);
    // Listeners add up: binding the same path twice runs both at a click.
    button->onClick.Add(std::move(listener));
    return button;
}

void ChildBinder::SetText(std::string_view path, std::string_view text) const
{
    // The text passes through Localize first, so callers hand over the key itself.
    LabelAt(path)->SetText(Localize(text));
}

void ChildBinder::SetSprite(std::string_view path, const AssetRef<Sprite>& sprite) const
{
    Child<Image>(path)->SetSprite(sprite);
}

float ChildBinder::PlayAnimation(const std::string& state, std::string_view path) const
{
    const Handle<Animator> animator = Child<Animator>(path);
    animator->Play(state);
    // With no clip of that name the length is 0, so a caller that waits for it goes on at once.
    return animator->ClipLength(state).value_or(0);
}

} // namespace lorimel
