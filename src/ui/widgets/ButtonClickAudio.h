#pragma once

#include "engine/ui/widgets/Toggle.h"
#include "gamedata/family/Sound.h"

namespace lorimel {

/// Gives the toggle beside it one sound for on and another for off. A button can send it PlayClickEffect.
class ButtonClickAudio final : public Component {
    LORIMEL_DESCRIBE(ButtonClickAudio, Component, PlayClickEffect)

public:
    void PlayClickEffect(int id) { PlaySound(Sound{id}); }

private:
    void OnStart() override
    {
        if (const Handle<Toggle> toggle = GetComponent<Toggle>())
            toggle->onValueChanged.Add(this, [](bool on) { PlaySound(on ? Sound::Toggle : Sound::Back); });
    }
};

} // namespace lorimel
