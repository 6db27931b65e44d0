#pragma once

#include "engine/ui/graphics/LabelBase.h"

namespace lorimel {

/// Text shown exactly as it is given, which makes it the label for whatever a player or a server wrote.
class Label final : public LabelBase {
    bool ReadsMarkup() const override { return false; }
};

} // namespace lorimel
