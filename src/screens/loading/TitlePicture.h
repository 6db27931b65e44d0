#pragma once

#include "engine/object/Component.h"

namespace lorimel {

/// Sets the loops of the title picture by the game's clock, so that clouds and boats carry on from one screen's copy
/// of it to the next.
class TitlePicture final : public Component {
    void OnStart() override;
};

} // namespace lorimel
