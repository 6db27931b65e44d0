/*
 * Localises a view's plain labels in place: each label's trimmed text is the input, and the result
 * replaces it.
 */
#include "ui/window/UIView.h"

#include "engine/core/Strings.h"
#include "engine/ui/graphics/Label.h"
#include "gamedata/text/Localize.h"

namespace lorimel {

void UIView::LocalizePlainLabels() const
{
    for (const Handle<Label>& label : Owner().GetComponentsInChildren<Label>(Search::IncludeInactive))
        label->SetText(Localize(Trim(label->Text())));
}

} // namespace lorimel
