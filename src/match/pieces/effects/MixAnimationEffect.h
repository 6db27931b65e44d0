#pragma once

#include "match/pieces/effects/IEffect.h"

#include <stdexcept>

namespace lorimel {

/// Reserved for the opening of a mix. It cannot be played: the tap rule shows plain effects there.
class MixAnimationEffect final : public IEffect {
public:
    bool IsComplete() const override { Refuse(); }

private:
    void Launch() override { Refuse(); }

    [[noreturn]] static void Refuse() { throw std::logic_error{"MixAnimationEffect is not implemented"}; }
};

} // namespace lorimel
