/*
 * Trims each label's text before looking it up, so blanks around a key do no harm and plain text
 * loses its outer blanks.
 */
#include "gamedata/text/TextLocaleHelper.h"

#include "engine/core/Strings.h"
#include "engine/ui/graphics/Label.h"
#include "gamedata/text/Localize.h"

namespace lorimel {

void TextLocaleHelper::SetTextLocale(const SceneObject& root)
{
    for (const Handle<Label>& label : root.GetComponentsInChildren<Label>())
        label->SetText(Localize(Trim(label->Text())));
}

} // namespace lorimel
