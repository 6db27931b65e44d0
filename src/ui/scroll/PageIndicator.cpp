/*
 * Creates an image object for each page and marks the current one by its sprite. Build remakes the
 * dots and ends with ShowPage, which restores the remembered page. A tap just tells
 * pageScrollView; the marked dot changes when ShowPage is called.
 */
#include "ui/scroll/PageIndicator.h"

#include "engine/object/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"

namespace lorimel {

void PageIndicator::Build(int count)
{
    // Without both sprites the old dots stay as they are.
    if (!defaultState || !selectedState)
        return;
    for (const Handle<SceneObject>& dot : std::exchange(dots_, {}))
        Destroy(dot);

    for (int index = 0; index < count; ++index) {
        SceneObject& dot = *dots_.emplace_back(SceneObject::Create("PageItem", OwnerHandle()));
        Image& image = *dot.AddComponent<Image>();
        image.SetSprite(defaultState);
        image.SetMaterial(material);

        RectTransform& rect = RectTransform::Of(dot);
        rect.SetAnchors(Vec2{0.5f}, Vec2{0.5f});
        // Comes before the placing, which needs the width that the sprite gives.
        image.SetNativeSize();
        // Four dots 20 wide with a space of 10 stand at -45, -15, 15 and 45.
        const float place = static_cast<float>(index) - static_cast<float>(count - 1) / 2;
        rect.SetAnchoredPosition({(rect.Width() + space) * place, 0});

        if (interactive) {
            dot.AddComponent<Button>()->onClick.Add(this, [this, index] {
                // Looked up at the tap, so the view may be set after Build.
                if (pageScrollView)
                    pageScrollView->ShowPage(index);
            });
        }
    }
    ShowPage(page_);
}

void PageIndicator::ShowPage(int pageIndex)
{
    page_ = pageIndex;
    for (int index = 0; index < std::ssize(dots_); ++index)
        dots_[index]->GetComponent<Image>()->SetSprite(index == page_ ? selectedState : defaultState);
}

} // namespace lorimel
