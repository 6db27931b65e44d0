/*
 * Sends a click on while the button is usable: to the shared signal unless silent, then the stored
 * messages, then its own listeners.
 */
#include "engine/ui/widgets/Button.h"

#include "engine/core/Immortal.h"

namespace lorimel {

Signal<Button&>& Button::AnyClicked()
{
    return Immortal<Signal<Button&>>();
}

void Button::Click()
{
    if (!IsUsable())
        return;
    if (!silent_)
        AnyClicked().Raise(*this);
    for (const UiMessage& message : send_)
        message.Send(Owner());
    onClick.Raise();
}

} // namespace lorimel
