/*
 * Measures the playing field's rectangle against its parent's and keeps the result in fields,
 * which change only when UpdateParameters runs again.
 */
#include "match/board/scene/FieldArea.h"

#include "engine/object/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"

namespace lorimel {

Handle<FieldArea> FieldArea::Main()
{
    // Searches the scene only while no area is held.
    if (!main_)
        main_ = Scene::FindComponent<FieldArea>();
    return main_;
}

void FieldArea::OnCreate()
{
    if (const Handle<Image> marker = GetComponent<Image>())
        marker->SetEnabled(false);
}

void FieldArea::UpdateParameters()
{
    const Handle<RectTransform> rect = GetComponent<RectTransform>();
    // Without a rectangle or a parent the previous values stay.
    if (!rect || !Owner().Parent())
        return;
    const Rect screen = RectTransform::Of(*Owner().Parent()).GetRect();
    const Rect field = rect->BoundsIn(*Owner().Parent());
    // Counted from the parent's centre, so a field in the middle gives (0, 0).
    position = field.Center() - screen.Center();
    size = field.Size();
    screen_size = screen.Size();
}

} // namespace lorimel
