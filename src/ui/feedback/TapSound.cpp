/*
 * Notes taps and sounds as they happen and decides late in the frame whether a click is due.
 */
#include "ui/feedback/TapSound.h"

#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Toggle.h"
#include "gamedata/family/DecoMusic.h"

namespace lorimel {

void TapSound::OnCreate()
{
    const auto noteTap = [this](Control&) {
        tapped_ = true;
        // Only a sound played after the latest tap can replace the click.
        answered_ = false;
    };
    Button::AnyClicked().Add(this, noteTap);
    Toggle::AnyClicked().Add(this, noteTap);
    DecoMusic::SoundPlayed().Add(this, [this](const std::string&) { answered_ = true; });
}

void TapSound::OnLateUpdate()
{
    if (std::exchange(tapped_, false) && !answered_)
        PlaySound(Sound::ButtonTap);
}

} // namespace lorimel
